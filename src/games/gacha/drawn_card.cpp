#include "games/gacha/drawn_card.h"

#include "games/gacha/gacha_cell.h"
#include "recording/vxaudio.h"
#include "ui/btn.h"
#include "ui/screen_helpers.h"

namespace vx::games {
namespace {

constexpr Color kBackdrop = Color::grey(0, 240);
constexpr double kGlowScale = 1.5;
constexpr double kGlowTurn = 5000;
constexpr int kGlowTurns = 100;
constexpr double kPictureScale = 1.4;
constexpr double kPictureSide = 230;  // what the prize is fitted into before that
constexpr double kGrowFrom = 0.4;
constexpr double kGrowTime = 300;
constexpr double kFlashScale = 2.5;
constexpr double kFlashTime = 500;
constexpr double kLetterGap = 10;
constexpr double kLetterDrop = 600;
constexpr double kLetterStart = 200;
constexpr double kLettersSpread = 700;
constexpr double kWhiteFade = 900;
constexpr double kRemoveTime = 200;
constexpr Color kNameColor = Color::grey(90);
constexpr double kNameWidth = 400;  // within the card's frame

const char* baseOf(int reality) {
  return reality == 1   ? "Images/card/base1.png"
         : reality == 2 ? "Images/card/base2.png"
                        : "Images/card/base3.png";
}

}  // namespace

std::vector<std::string> DrawnCards::lettersOf(int reality) {
  const int first = reality <= 1 ? 8 : reality == 2 ? 5 : 1;
  std::vector<std::string> letters;
  for (int i = first; i <= 7; ++i)
    letters.push_back("Images/card/text/" + std::to_string(i) + ".png");
  return letters;
}

Group DrawnCards::createCardView(const Group& parent, const GachaCardRecord& card, bool flash) {
  const Group view = parent.newGroup().at({W / 2, kCardY});
  view.newImage("Images/card/base2.png").at(Anchor::center, {0, 0});
  const Image glow = view.newImage("Images/card/effect" + std::to_string(card.reality) + ".png")
                         .at(Anchor::center, {0, 0});
  glow.setScale(kGlowScale);
  glow.transitionTo({.time = kGlowTurn * kGlowTurns, .rotation = 360.0 * kGlowTurns});
  view.newImage(baseOf(card.reality)).at(Anchor::center, {0, 0});
  const bool named = card.name_isVisible && !card.name.empty();
  const Group picture = view.newGroup();
  showGachaPicture(app_, picture, card.image_url,
                   [named, y = card.name_isVisible ? -81.0 : -25.0](const Image& image) {
                     image.setScale(kPictureScale * std::min(kPictureSide / image.width(),
                                                             kPictureSide / image.height()));
                     image.at(Anchor::center, {0, y});
                   });
  if (named) {
    // A long name is narrowed rather than run over the card's frame.
    ui::shrinkToWidth(
        kNameWidth, view.newText({.text = card.name, .size = 40, .color = kNameColor, .bold = true})
                        .at(Anchor::center, {0, 100}));
  }
  view.setScale(kGrowFrom);
  view.setAlpha(kGrowFrom);
  view.transitionTo(
      {.time = kGrowTime, .xScale = 1, .yScale = 1, .alpha = 1, .onComplete = [this, view, flash] {
         if (!flash) return;
         app_.get<recording::Vxaudio>().playSound("Audio/card_effect.mp3");
         view.setAlpha(0.3);
         view.transitionTo({.time = kFlashTime,
                            .xScale = kFlashScale,
                            .yScale = kFlashScale,
                            .alpha = 0,
                            .easing = Easing::outCirc});
       }});
  return view;
}

Group DrawnCards::createCard(const Group& parent, const GachaCardRecord& card) {
  const Group group = parent.newGroup();
  group.newRect(app_.screen(), kBackdrop).swallowInput();
  createCardView(group, card, false);
  createCardView(group, card, true);
  const auto retried = std::make_shared<bool>(false);
  const auto button = [&](const char* image, double y, Action action) {
    const Group holder = group.newGroup();
    const Group pushed =
        ui::newPushImage(app_, {.group = holder, .image = image, .action = std::move(action)});
    holder.setPosition({W / 2 - pushed.width() / 2 + 10, y});
  };
  button("Images/card/retry.png", 708, [this, group, retried] {
    if (std::exchange(*retried, true)) return;
    removeCard(group);
    dispatchEvent(CardRetry{});
  });
  button("Images/card/cancel.png", 838, [this, group] {
    removeCard(group);
    dispatchEvent(CardCancel{});
  });

  const std::vector<std::string> letters = lettersOf(card.reality);
  std::vector<Image> row;
  double width = 0;
  for (const std::string& letter : letters) {
    row.push_back(group.newImage(letter));
    width += row.back().width() + (row.size() > 1 ? kLetterGap : 0);
  }
  double x = W / 2 - width / 2;
  for (std::size_t i = 0; i < row.size(); ++i) {
    const Image& letter = row[i];
    letter.at(Anchor::topLeft, {x, -100});
    x += letter.width() + kLetterGap;
    letter.setReferencePoint(Anchor::center);
    letter.transitionTo({.time = kLetterDrop,
                         .delay = kLetterStart + kLettersSpread / double(row.size()) * double(i),
                         .y = 100,
                         .easing = Easing::outBounce});
  }
  const Shape white = group.newRect(app_.screen(), kWhite);
  white.transitionTo(
      {.time = kWhiteFade, .alpha = 0, .onComplete = [white] { white.removeSelf(); }});
  group.keep(retried);
  endedEffect();
  return group;
}

void DrawnCards::removeCard(const Group& card) const {
  if (!card) return;
  card.transitionTo(
      {.time = kRemoveTime, .alpha = 0, .easing = Easing::inExpo, .onComplete = [card] {
         card.removeSelf();
       }});
}

}  // namespace vx::games
