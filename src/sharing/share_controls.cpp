#include "sharing/share_controls.h"

#include "core/library.h"
#include "core/translations.h"
#include "sharing/share_model.h"
#include "ui/btn.h"
#include "ui/palette.h"
#include "ui/screen_helpers.h"
#include "ui/sheet.h"

namespace vx::sharing {
namespace {

constexpr double kPadding = 24;
constexpr int kLongestShown = 400;  // more than a card has room for

Group newWideButton(App& app, const Group& parent, const std::string& image, double y,
                    Action action) {
  return ui::newPushImage(
      app,
      {.group = parent, .image = image, .focus = Point{W / 2, y}, .action = std::move(action)});
}

constexpr double kNoticeTime = 1500;
constexpr double kNoticeFade = 100;
constexpr double kNoticeSize = 37;
constexpr Size kWrappedNotice{300, 90};

}  // namespace

void showNotice(App& app, const std::string& text, bool wrapped, Action then) {
  const ui::Sheet sheet(app, {.motion = ui::Motion::fade,
                              .time = kNoticeFade,
                              .filter = Color::grey(0, 3),
                              .backEntry = false,
                              .holdNotices = false,
                              .onClosed = std::move(then)});
  const Group group = sheet.group();
  const Point middle{W / 2, app.H / 2};
  group.newImage("Images/background/blackBg.png").at(Anchor::center, middle);
  TextOptions options{.text = text, .size = kNoticeSize, .color = kWhite, .bold = true};
  if (wrapped) {
    options.width = kWrappedNotice.width;
    options.height = kWrappedNotice.height;
    options.align = Align::center;
  }
  group.newText(options).at(Anchor::center, middle);
  app.timers().performWithDelay(sheet.lifetime(), kNoticeFade + kNoticeTime,
                                [sheet] { sheet.close(); });
}

TextCard::TextCard(App& app, const Group& parent, Rect frame, double fontSize, Action onTap)
    : app_(app) {
  const Group card = parent.newGroup().named("shareText");
  ui::newCard(card, frame);
  const Rect inner = frame.grown(-kPadding);
  label_ = card.newText({.size = fontSize, .width = inner.width, .height = inner.height - 20})
               .at(Anchor::topLeft, {inner.x, inner.y});
  card.newImage("Images/icon/shareEditIcon.png")
      .at(Anchor::bottomRight, {frame.right() - 16, frame.bottom() - 14});
  card.onTap(std::move(onTap));
}

void TextCard::show(const std::string& text) const {
  label_.setText(text.empty() ? core::tr(app_, "SharePlaceholder")
                              : core::utf8Prefix(text, kLongestShown));
  label_.setTextColor(text.empty() ? ui::rgbFunction(4) : ui::kTextColor);
}

void newTwitterButton(App& app, const TwitterButtonOptions& options) {
  auto& model = app.get<ShareModel>();
  const Lifetime owner = options.group.lifetime();
  const Group connect = newWideButton(app, options.group, options.connectImage, options.y,
                                      [&model, owner] { model.connect(owner, Sns::twitter); });
  const Group post = newWideButton(app, options.group, options.postImage, options.y, options.post);
  const auto refresh = [&model, connect, post] {
    post.setVisible(model.connectCheck(Sns::twitter));
    connect.setVisible(!post.isVisible());
  };
  refresh();
  app.runtime().addEventListener<UserInfoReloadEvent>(owner, [refresh](const auto&) { refresh(); });
}

void newLineButton(App& app, const Group& parent, double y, Action action) {
  newWideButton(app, parent, "Images/Btn/linePostBtn.jpg", y, std::move(action));
}

void newNote(const Group& parent, double y, const std::string& text) {
  parent.newText({text, 22, ui::kSubTextColor, false, W - 80, 0, Align::center})
      .at(Anchor::center, {W / 2, y});
}

void newDivider(const Group& parent, double y, const std::string& word) {
  const Rect bounds =
      parent.newText({word, 24, ui::kSubTextColor}).at({W / 2, y}).bounds().grown(20);
  const double length = bounds.x - 2 * kSideMargin;
  for (const double x : {2 * kSideMargin, bounds.right()}) {
    parent.newRect({x, y, length, 2}, ui::rgbFunction(5));
  }
}

}  // namespace vx::sharing
