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
constexpr Rect kTextArea{20, ui::kTitleBarHeight + 14, W - 40, 240};

class Editor {
 public:
  Editor(App& app, ui::Sheet sheet, const std::string& comment, CommentArea::Hundler hundler)
      : app_(app), sheet_(sheet), hundler_(std::move(hundler)) {
    const Group page = ui::newPageView(app, {.group = sheet.group(),
                                             .title = core::tr(app, "EnterComment"),
                                             .rightStr = core::tr(app, "Done"),
                                             .rightAction = [this] { back_.run(); },
                                             .background = kWhite})
                           .content;
    box_ = newTextBox(page, {.frame = kTextArea,
                             .text = comment,
                             .placeholder = core::tr(app, "CommentPlaceholder"),
                             .fontSize = 28,
                             .listener = [this](const TextFieldEvent& event) { edited(event); }});
    const double lineY = kTextArea.bottom() + 8;
    page.newLine({{0, lineY}, {W, lineY}}, ui::kHairline);
    error_ = page.newText({.text = core::tr(app, "CommentTooLong"), .size = 24, .color = ui::kRed})
                 .at(Anchor::center, {W / 2, lineY + 34})
                 .hidden();
    counter_ = page.newText({.size = 24, .color = ui::kSubTextColor})
                   .at(Anchor::centerRight, {W - 24, lineY + 34});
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
  const std::string prompt = core::tr(app_, "EnterComment");
  const Text label = row.newText({.text = prompt, .size = kRowFontSize, .color = ui::kTextColor})
                         .at(Anchor::centerLeft, {100, middle});

  const auto comment = std::make_shared<std::string>();
  const Hundler edited = [=, this](const std::string& text) {
    *comment = text;
    label.setText(text.empty() ? prompt
                               : core::textTruncate(app_, text, "...", W - 150, kRowFontSize));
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
