// A user without a plan: taps, holds, drags, types, follows links and puts the phone away. It
// prefers the controls that it has used least, and prints each step.
#pragma once

#include <map>
#include <set>

#include "support/havoc/controls.h"
#include "support/havoc/dice.h"
#include "support/test_app.h"

namespace vx::test {

class Monkey {
 public:
  Monkey(TestApp& phone, int seed) : phone_(phone), seed_(seed), dice_(seed, "") {}

  void step();

  const std::set<std::string>& scenesReached() const { return scenes_; }
  // Steps taken, controls used, and the scenes and sheets that it came to.
  std::string report() const;

 private:
  void act();
  void useAControl();
  const Control& choose(const std::vector<Control>& controls);
  void typeInto(FakeTextField& field);
  void stroke(Point from, std::optional<Axis> axis);
  void hold(Point point);
  void interrupt();
  void followLink();
  bool answerTheSystem();
  void pressBack();
  void lookAround();
  Point anywhere(Rect area);
  std::string keyOf(const Control& control) const;
  void say(const std::string& what) const;

  TestApp& phone_;
  int seed_;
  Dice dice_;
  int steps_ = 0;
  std::size_t pickersAnswered_ = 0;
  std::map<std::string, int> uses_;
  std::set<std::string> scenes_;
  std::set<std::string> sheets_;
};

}  // namespace vx::test
