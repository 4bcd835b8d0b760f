#include "openspace/list/openspacelist_view.h"

#include "ui/palette.h"

namespace vx::openspace {
namespace {

constexpr int kRows = 20;
constexpr double kRowHeight = 100;
constexpr double kRowStep = 110;

}  // namespace

ScrollView OpenspacelistView::create(const Group& parent) const {
  const ScrollView list(parent, {.frame = {0, 0, W, app_.H}});
  const Group content = list.content();
  for (int row = 0; row < kRows; ++row) {
    content.newRect({0, row * kRowStep, W, kRowHeight}, ui::kBackground).setName("placeholder row");
  }
  // The list only scrolls up and down, so it is already back at its left edge.
  content.onDrag(Axis::horizontal, [this](const TouchEvent& event) {
    if (event.phase == TouchPhase::began) focusSwipeFilter();
  });
  return list;
}

}  // namespace vx::openspace
