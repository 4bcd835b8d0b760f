#include "sharing/share_text.h"

#include "core/back_library.h"
#include "core/library.h"
#include "core/translations.h"
#include "discovery/tag_model.h"
#include "platform/display/native_views.h"
#include "platform/display/scroll_view.h"
#include "ui/btn.h"
#include "ui/page_view.h"
#include "ui/screen_helpers.h"

namespace vx::sharing {
namespace {

constexpr double kMargin = 24;
constexpr double kPadding = 16;

class TextPage {
 public:
  TextPage(App& app, const ui::Sheet& sheet, TextPageOptions options)
      : app_(app), sheet_(sheet), options_(std::move(options)) {
    const Action back = [this] { close(options_.onBack); };
    app.get<core::BackLibrary>().save(sheet.lifetime(), back);
    const ui::PageView page = ui::newPageView(app, {.group = sheet.group(),
                                                    .title = core::tr(app, "Text"),
                                                    .back = ui::BackStyle::cross,
                                                    .backAction = back,
                                                    .background = kWhite});
    ui::newNextButton(
        app,
        {.bar = page.titleBarGroup, .str = core::tr(app, "Done"), .action = [this] { done(); }});
    const Rect card{kMargin, page.body.y + kMargin, W - 2 * kMargin,
                    options_.boxHeight + 2 * kPadding};
    ui::newCard(page.content, card);
    counter_.emplace(app, page.content, Point{card.right() - 8, card.bottom() + 10}, options_.text);
    box_ = newTextBox(page.content,
                      {.frame = card.grown(-kPadding),
                       .text = options_.text,
                       .textColor = ui::kTextColor,
                       .listener = [this](const auto& event) { counter_->show(event.text); }});
    box_.setKeyboardFocus();
    if (options_.suggestsTags) addSuggestions(page.content, card.bottom() + 56);
  }

 private:
  void addSuggestions(const Group& parent, double top) {
    const Group content = ScrollView(parent, {.frame = {0, top, W, app_.H - top}}).content();
    ui::newPushImage(app_, {.group = content,
                            .image = "Images/btn/hashTagBtn.png",
                            .position = {kMargin, 10},
                            .action = [this] { appendTag(""); }});
    content.newText({core::tr(app_, "RecommendedTags"), 26, ui::kSubTextColor, true})
        .at(Anchor::centerLeft, {kMargin + 8, 124});
    app_.get<discovery::TagModel>().inputTag(
        {.group = content, .position = {kMargin + 8, 164}, .action = [this](const auto& tag) {
           appendTag(tag);
         }});
  }

  void appendTag(const std::string& tag) const {
    box_.setText(box_.text() + " #" + tag);
    counter_->show(box_.text());
  }

  void done() const {
    app_.stage().dismissKeyboard();
    if (fitsLimit(box_.text())) close(options_.onDone);
  }

  void close(const std::function<void(const std::string&)>& then) const {
    if (!sheet_) return;
    app_.stage().dismissKeyboard();
    const std::string text = box_.text();
    box_.removeSelf();
    sheet_.close();
    if (then) then(text);
  }

  App& app_;
  ui::Sheet sheet_;
  TextPageOptions options_;
  std::optional<Counter> counter_;
  TextField box_;
};

}  // namespace

bool fitsLimit(std::string_view text) { return core::utf8len(text) <= kTextLimit; }

std::string countOf(std::string_view text) {
  return std::to_string(core::utf8len(text)) + '/' + std::to_string(kTextLimit);
}

Counter::Counter(App& app, const Group& parent, Point topRight, std::string_view text)
    : app_(app), label_(parent.newText({.size = 24}).at(Anchor::topRight, topRight)) {
  show(text);
}

void Counter::show(std::string_view text) const {
  const bool fits = fitsLimit(text);
  label_.setText(fits ? countOf(text) : core::tr(app_, "NumberOfCharactersIsOver"));
  label_.setTextColor(fits ? ui::kSubTextColor : ui::kRed);
}

void openTextPage(App& app, const TextPageOptions& options) {
  const ui::Sheet sheet(app, {.owner = options.owner, .backEntry = false});
  sheet.group().attach<TextPage>(app, sheet, options);
}

}  // namespace vx::sharing
