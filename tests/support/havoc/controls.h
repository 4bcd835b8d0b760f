// Whatever on the screen a finger can reach and get an answer from.
#pragma once

#include "support/test_platform.h"

namespace vx::test {

struct Control {
  // The same for the like buttons of all cards, say, and for few other things.
  std::string label;
  Point point;
  Rect bounds;
  bool taps = false;
  bool touches = false;
  std::optional<Axis> drags;
  std::shared_ptr<FakeTextField> field;
};

// From back to front.
std::vector<Control> controlsOn(const Stage& stage);

// The first name, picture or text in an object.
std::string labelOf(const DisplayObject& object);

}  // namespace vx::test
