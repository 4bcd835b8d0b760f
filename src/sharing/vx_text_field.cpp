#include "sharing/vx_text_field.h"

#include "core/translations.h"
#include "platform/display/native_views.h"
#include "sharing/share_text.h"
#include "ui/btn.h"
#include "ui/palette.h"
#include "ui/screen_helpers.h"

namespace vx::sharing {
namespace {

constexpr double kBoxDelay = 150;
constexpr Rect kPanel{20, SH + 90, W - 40, 480};
constexpr double kHeaderHeight = 104;
constexpr double kHeaderY = kPanel.y + kHeaderHeight / 2;
constexpr Rect kBox{kPanel.x + 22, kPanel.y + kHeaderHeight + 16, kPanel.width - 44, 290};
constexpr double kFooterY = kPanel.bottom() - 38;

class Editor {
 public:
  Editor(App& app, const ui::Sheet& sheet, EditorOptions options)
      : app_(app), sheet_(sheet), options_(std::move(options)) {
    const Group group = sheet.group();
    group.newHitArea(app.screen()).onTap([&app] { app.stage().dismissKeyboard(); });
    ui::newCard(group, kPanel).swallowInput();
    addHeader(group);
    hint_ = group.newText({core::tr(app, "Share_CharactersOrLess"), 24, ui::rgbFunction(4)})
                .at(Anchor::centerLeft, {kBox.x + 6, kFooterY});
    counter_ = group.newText({countOf(""), 24, ui::kSubTextColor})
                   .at(Anchor::centerRight, {kBox.right() - 6, kFooterY});
    app.timers().performWithDelay(sheet.lifetime(), kBoxDelay, [this] { addBox(); });
  }

 private:
  void addHeader(const Group& group) {
    if (options_.image) {
      group
          .newImage(*options_.image == Sns::twitter ? "Images/SNS/postTwitter.png"
                                                    : "Images/SNS/postFacebook.png")
          .at(Anchor::center, {kPanel.x + 226, kHeaderY});
    }
    ui::newPushImage(app_, {.group = group,
                            .image = "Images/Btn/shareDeleteBtn.png",
                            .focus = Point{kPanel.x + 52, kHeaderY},
                            .filter = Rect{kPanel.x, kPanel.y, 104, kHeaderHeight},
                            .action = sheet_.closer()});
    const Rect button{kPanel.right() - 230, kHeaderY - 34, 210, 68};
    ui::newRect(app_, {.group = group,
                       .str = options_.postStr.value_or(core::tr(app_, "Post")),
                       .frame = button,
                       .rounded = button.height / 2,
                       .color = ui::kGreen,
                       .fontSize = options_.postSize,
                       .fontColor = kWhite,
                       .action = [this] { post(); }});
    group.newRect({kPanel.x, kPanel.y + kHeaderHeight, kPanel.width, 2}, ui::kHairline);
  }

  void addBox() {
    box_ = newTextBox(sheet_.group(),
                      {.frame = kBox,
                       .text = options_.defaultText.value_or(core::tr(app_, "ShareFallbackText")),
                       .textColor = ui::kTextColor,
                       .listener = [this](const TextFieldEvent& event) { edited(event); }});
    ui::removeWith(sheet_.lifetime(), box_);
    if (options_.defaultText) {
      hint_.setVisible(false);
      counter_.setText(countOf(*options_.defaultText));
    }
    box_.setKeyboardFocus();
  }

  void edited(const TextFieldEvent& event) const {
    using enum TextFieldEvent::Phase;
    if (event.phase == began) return;
    counter_.setText(countOf(event.text));
    if (event.phase == editing || event.text.empty()) hint_.setVisible(event.phase != editing);
    if (event.phase != editing) app_.stage().dismissKeyboard();
  }

  void post() const {
    app_.stage().dismissKeyboard();
    if (!box_) return;
    const std::string text = box_.text();
    if (text.empty()) return warn("PleaseInputYourPost");
    if (!fitsLimit(text)) return warn("TextVoice_OverCharacters2");
    sheet_.close();
    if (options_.postAction) options_.postAction(text);
  }

  void warn(std::string_view key) const {
    hint_.setText(core::tr(app_, key));
    hint_.setTextColor(ui::kRed);
    hint_.setVisible(true);
  }

  App& app_;
  ui::Sheet sheet_;
  EditorOptions options_;
  Text hint_;
  Text counter_;
  TextField box_;
};

}  // namespace

EditorOptions tweetEditor(App& app, std::optional<std::string> defaultText,
                          std::function<void(const std::string&)> postAction) {
  return {.image = Sns::twitter,
          .postStr = core::tr(app, "PostTweet"),
          .postSize = 28,
          .defaultText = std::move(defaultText),
          .postAction = std::move(postAction)};
}

void VxTextField::share(EditorOptions options) {
  sheet_.remove();
  sheet_ = ui::Sheet(app_, {.time = 100, .closeTime = 200, .filter = Color::grey(0, 200)});
  sheet_.group().attach<Editor>(app_, sheet_, std::move(options));
}

}  // namespace vx::sharing
