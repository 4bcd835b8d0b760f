#include "openspace/room/popup_card.h"

namespace vx::openspace {

Group growCard(const ui::Sheet& sheet, const std::string& picture, Point center,
               const TransitionOptions& shrink, double scale) {
  const Group card = sheet.group().newGroup().at(center).scaled(kCardSeedScale);
  card.newImage(picture).at({}).swallowInput();
  card.transitionTo(
      {.time = kCardGrowTime, .xScale = scale, .yScale = scale, .easing = Easing::outBack});
  sheet.lifetime().onEnd([card, shrink] {
    card.cancelTransitions();
    card.transitionTo(shrink);
  });
  return card;
}

}  // namespace vx::openspace
