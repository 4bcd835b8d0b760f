#include "discovery/tag_section.h"

#include <algorithm>

#include "core/library.h"
#include "core/translations.h"
#include "discovery/tag_model.h"
#include "ui/btn.h"
#include "ui/response_popup.h"

namespace vx::discovery {
namespace {

constexpr int kLongestTag = 139;
constexpr std::size_t kChipsInRow = 4;

constexpr double kLeft = 55;  // the picked tags' first column
constexpr double kHeadingY = 44;
constexpr double kFirstRowHeight = 130;       // with its heading
constexpr Rect kBox{kLeft, 80, W - 200, 70};  // the picked tags' first row shares its top
constexpr double kBottomMargin = 24;
// The field for typing starts with the box and is 20 wider; the Done button stands clear of it.
constexpr Rect kFieldFrame{kBox.x, kBox.y, W - 180, 70};
constexpr double kDoneX = kFieldFrame.right();
constexpr Color kAttachColor{90, 205, 31};

}  // namespace

TagSection::TagSection(App& app, Group group, std::vector<std::string>& picked,
                       TagSectionOptions options)
    : app_(app), group_(group), picked_(picked), options_(std::move(options)) {
  picked_.clear();
  pickedHeading_ = newTagHeading(app, group, "Images/icon/addedTag.jpg", "PickedTags", kPickedColor)
                       .at({kLeft, kHeadingY})
                       .hidden();
  addBlock_ = group.newGroup();
  newTagHeading(app, addBlock_, "Images/icon/addTag.jpg", "AttachTags", kAttachColor)
      .at({kLeft, kHeadingY});
  const auto notice = [&](const char* key, Anchor anchor, Point position) {
    return addBlock_.newText({.text = core::tr(app, key), .size = 20, .color = ui::kRed})
        .at(anchor, position)
        .hidden();
  };
  tooLong_ = notice("TooManyCharacters", Anchor::centerRight, {W - kLeft, kHeadingY});
  limit_ = notice("TagLimit", Anchor::topLeft, {kLeft, kBox.bottom() + 4});
  addInputBox();
  app.get<TagModel>().create({.group = addBlock_,
                              .position = {kLeft, kBox.bottom() + 86},
                              .action = [this](const std::string& tag) { addSuggested(tag); },
                              .endAction = [this] { announceHeight(); },
                              .overAction = [this] { refused_ = true; }});
  announceHeight();
}

void TagSection::addInputBox() {
  const Group box = addBlock_.newGroup();
  box.newRoundedRect(kBox, 12).setStroke(ui::kHairline, 2);
  box.onTap([this] { openField(); });
  const Point start = kBox.at(Anchor::centerLeft) + Point(16, 0);
  placeholder_ = box.newGroup();
  placeholder_.newImage("Images/icon/commentTagIcon.png").at(Anchor::centerLeft, start);
  placeholder_
      .newText({.text = core::tr(app_, "AddNewTag"),
                .size = app_.isLanguage.empty() || app_.isLanguage == "ja" ? 24.0 : 23.0,
                .color = ui::rgbFunction(4)})
      .at(Anchor::centerLeft, start + Point(42, 0));
  label_ = box.newText({.size = 24, .color = ui::rgbFunction(15)}).at(Anchor::centerLeft, start);
  addDoneButton({kDoneX, kBox.y});
}

// The picture in palette colour 14, 10 lighter while it is pressed.
void TagSection::addDoneButton(Point topLeft) {
  const Group done = addBlock_.newGroup();
  const Image face = done.newImage("Images/Btn/pushed1.png").at(Anchor::topLeft, topLeft);
  const Color color = ui::rgbFunction(14);
  const Color pressed{color.r + 10, color.g + 10, color.b + 10};
  face.setFillColor(color);
  done.newText({core::tr(app_, "Done"), 28, kWhite, true})
      .at(Anchor::center, face.bounds().center());
  ui::makeButton(
      app_, done, [face, color, pressed](bool down) { face.setFillColor(down ? pressed : color); },
      [this] { addTyped(); });
}

void TagSection::openField() {
  if (field_) return;
  // A text that was too long comes back, to be shortened.
  if (!tooLong_.isVisible()) typed_.clear();
  field_ =
      newTextField(addBlock_, {.frame = kFieldFrame,
                               .text = typed_,
                               .listener = [this](const TextFieldEvent& event) { typed(event); }});
  showTyped();
  field_.setKeyboardFocus();
  if (options_.onFocus) options_.onFocus(options_.y + addBlockY() + kBox.y);
}

void TagSection::typed(const TextFieldEvent& event) {
  using Phase = TextFieldEvent::Phase;
  typed_ = event.text;
  if (event.phase == Phase::ended || event.phase == Phase::submitted) field_.removeSelf();
  showTyped();
}

void TagSection::showTyped() {
  tooLong_.setVisible(core::utf8len(typed_) > kLongestTag);
  placeholder_.setVisible(!field_ && typed_.empty());
  label_.setText(field_ ? "" : core::textTruncate(app_, typed_, "...", kBox.width - 32, 24));
}

void TagSection::addTyped() {
  app_.stage().dismissKeyboard();
  field_.removeSelf();
  if (core::trim(typed_).empty()) typed_.clear();
  if (!typed_.empty() && core::utf8len(typed_) <= kLongestTag) add(std::exchange(typed_, {}));
  showTyped();
}

// The picker has already picked the tag, unless the picked tags were full; typed tags have no
// limit.
void TagSection::addSuggested(const std::string& /*tag*/) {
  if (std::exchange(refused_, false)) return limit_.setVisible(true);
  added();
}

void TagSection::add(const std::string& tag) {
  picked_.push_back(tag);
  added();
}

void TagSection::added() {
  showPicked();
  ui::toast(app_, ui::Toast::tagAttached);
}

// The chip has taken its tag off the picked ones.
void TagSection::removed() {
  if (picked_.size() <= kMostPickedTags) limit_.setVisible(false);
  showPicked();
}

void TagSection::showPicked() {
  pickedHeading_.setVisible(!picked_.empty());
  // Every picked chip is laid out again, so that none is left on a slot that another takes.
  chips_ = group_.newGroup();
  std::vector<std::string> shown;
  for (const std::string& tag : picked_) {
    shown.push_back(tag);
    app_.get<TagModel>().createOnly(shown, {.group = chips_,
                                            .position = {kLeft, kBox.y},
                                            .action = [this](const std::string&) { removed(); }});
  }
  addBlock_.cancelTransitions();
  addBlock_.transitionTo({.time = 100, .y = addBlockY()});
  announceHeight();
}

double TagSection::addBlockY() const {
  if (picked_.empty()) return 0;
  return kFirstRowHeight + static_cast<double>((picked_.size() - 1) / kChipsInRow) * kChipRowStep;
}

void TagSection::announceHeight() const {
  const double blockHeight = addBlock_.bounds().bottom() - addBlock_.y();
  if (options_.onResize) options_.onResize(addBlockY() + blockHeight + kBottomMargin);
}

}  // namespace vx::discovery
