#include "timeline/details/comment_area.h"

#include "contracts/timeline.h"
#include "core/back_library.h"
#include "core/library.h"
#include "core/translations.h"
#include "platform/display/native_views.h"
#include "ui/page_view.h"

namespace vx::timeline {
namespace {

constexpr double kRowHeight = contracts::Timeline::kCommentRowHeight;
constexpr double kRowFontSize = 30;
constexpr double kRowRoom = W - 140;  // for the comment, cut to fit
constexpr Rect kTextArea{10, ui::kTitleBarHeight, W - 20, 240};
constexpr double kNoticeTop = kTextArea.bottom() + 10;  // of the error text and the counter

class Editor {
 public:
  Editor(App& app, ui::Sheet sheet, const std::string& comment, CommentArea::Hundler hundler)
      : app_(app), sheet_(sheet), hundler_(std::move(hundler)) {
    const ui::PageView frame = ui::newPageView(app, {.group = sheet.group(),
                                                     .title = core::tr(app, "EnterComment"),
                                                     .titleSize = kHeaderTitleSize,
                                                     .backAction = [this] { back_.run(); },
                                                     .background = kWhite});
    ui::newNextButton(app, {.bar = frame.titleBarGroup,
                            .str = core::tr(app, "Done"),
                            .action = [this] { back_.run(); }});
    const Group& page = frame.content;
    placeholder_ = page.newText({.text = core::tr(app, "CommentPlaceholder"),
                                 .size = 24,
                                 .color = ui::kSubTextColor})
                       .at(Anchor::topLeft, kTextArea.at(Anchor::topLeft) + Point(6, 8));
    placeholder_.setVisible(comment.empty());
    box_ = newTextBox(page, {.frame = kTextArea,
                             .text = comment,
                             .listener = [this](const TextFieldEvent& event) { edited(event); }});
    page.newLine({{0, kTextArea.bottom()}, {W, kTextArea.bottom()}}, ui::kHairline);
    error_ = page.newText({.text = core::tr(app, "CommentTooLong"), .size = 24, .color = ui::kRed})
                 .at(Anchor::topCenter, {W / 2, kNoticeTop})
                 .hidden();
    counter_ = page.newText({.size = 24, .color = ui::kSubTextColor})
                   .at(Anchor::topRight, {W - 24, kNoticeTop});
    count(comment);
    saveBackEntry();
    box_.setKeyboardFocus();
  }

 private:
  void count(const std::string& text) const {
    counter_.setText(std::to_string(kLongestComment - core::utf8len(text)));
  }

  void edited(const TextFieldEvent& event) const {
    if (event.phase != TextFieldEvent::Phase::editing) return;
    count(event.text);
    placeholder_.setVisible(event.text.empty());
    error_.setVisible(false);
    hundler_(event.text);
  }

  // Every way out runs this entry, and a comment that is too long puts it back.
  void saveBackEntry() {
    back_ = app_.get<core::BackLibrary>().save(sheet_.lifetime(), [this] {
      if (core::utf8len(box_.text()) > kLongestComment) {
        error_.setVisible(true);
        return saveBackEntry();
      }
      app_.stage().dismissKeyboard();
      sheet_.close();
    });
  }

  App& app_;
  const ui::Sheet sheet_;
  const CommentArea::Hundler hundler_;
  TextField box_;
  Text placeholder_;
  Text error_;
  Text counter_;
  core::BackEntry back_;
};

}  // namespace

Group CommentArea::newCommentRow(const Group& parent, Hundler hundler) {
  const Group row = parent.newGroup();
  const double middle = kRowHeight / 2;
  row.newRect({-1, 0, W + 2, kRowHeight}).setStroke(ui::kHairline, 1);
  row.newImage("Images/ver3_editedSpace/detailIcon.png").at(Anchor::center, {56, middle});
  row.newImage("Images/ver3_editedSpace/cellBtn.png").at(Anchor::center, {W - 30, middle});
  // The prompt, until a comment stands in its place in bold.
  const Text label =
      row.newText({.text = core::tr(app_, "EnterComment"), .size = kRowFontSize, .color = kBlack})
          .at(Anchor::centerLeft, {100, middle});
  const Text shown = row.newText({.size = kRowFontSize, .color = kBlack, .bold = true})
                         .at(Anchor::centerLeft, {100, middle});

  const auto comment = std::make_shared<std::string>();
  const Hundler edited = [=, this](const std::string& text) {
    *comment = text;
    label.setVisible(text.empty());
    shown.setText(core::textTruncate(app_, text, "...", kRowRoom, kRowFontSize, true));
    shown.place(Anchor::centerLeft, {100, middle});
    hundler(text);
  };
  row.onTap([=, this] { showCommentArea(row.lifetime(), *comment, edited); });
  return row;
}

void CommentArea::showCommentArea(Lifetime owner, const std::string& comment, Hundler hundler) {
  if (editor_) return;
  editor_ = ui::Sheet(app_, {.owner = std::move(owner),
                             .motion = ui::Motion::fromRight,
                             .closeTime = 130,
                             .backEntry = false});
  editor_.group().attach<Editor>(app_, editor_, comment, std::move(hundler));
}

}  // namespace vx::timeline
