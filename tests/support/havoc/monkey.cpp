#include "support/havoc/monkey.h"

#include <algorithm>
#include <iostream>
#include <numeric>

#include "platform/display/input.h"
#include "platform/display/node.h"
#include "support/havoc/damage.h"

namespace vx::test {
namespace {

constexpr int kFreshWeight = 10'000;
constexpr int kSampleIds = 16;

bool leaves(const Control& control) { return control.label == "back" || control.label == "close"; }

std::string listed(const std::set<std::string>& names) {
  std::string list;
  for (const std::string& name : names) list += "\n  " + name;
  return list;
}

}  // namespace

void Monkey::step() {
  dice_ = Dice(seed_, "step" + std::to_string(++steps_));
  act();
  // Often too soon for the screen, which is where the faults are.
  phone_.wait(dice_.among({0, 0, 20, 100, 250, 400, 400, 600, 600, 1200}));
  lookAround();
}

std::string Monkey::report() const {
  return std::to_string(steps_) + " steps on " + std::to_string(uses_.size()) +
         " controls\nscenes:" + listed(scenes_) + "\nsheets:" + listed(sheets_);
}

void Monkey::act() {
  if (answerTheSystem()) return;
  const int roll = dice_.between(1, 100);
  if (roll <= 5) return pressBack();
  if (roll <= 7) return followLink();
  if (roll <= 9) return interrupt();
  if (roll <= 13) return stroke(anywhere(phone_.stage().screen()), std::nullopt);
  if (roll <= 15) {
    say("tap anywhere");
    return phone_.tap(anywhere(phone_.stage().screen()));
  }
  if (roll <= 17) {
    say("wheel");
    const Point scroll(0, dice_.between(-3000, 1500));
    return phone_.stage().input().wheel(anywhere(phone_.stage().screen()), scroll);
  }
  if (roll == 18) {
    say("wait");
    return phone_.wait(dice_.among({3000, 11'000}));
  }
  useAControl();
}

void Monkey::useAControl() {
  const std::vector<Control> controls = controlsOn(phone_.stage());
  if (controls.empty()) return dice_.oneIn(6) ? pressBack() : phone_.wait(400);
  const Control& control = choose(controls);
  ++uses_[keyOf(control)];
  say("use " + control.label);

  if (control.field) return typeInto(*control.field);
  if (control.drags && (!control.taps || dice_.oneIn(2))) {
    return stroke(control.point, control.drags);
  }
  if (control.touches && dice_.oneIn(control.taps ? 8 : 2)) return hold(control.point);
  phone_.tap(control.point);
  if (dice_.oneIn(8)) {
    say("and again");
    phone_.wait(dice_.between(0, 150));
    phone_.tap(control.point);
  }
}

const Control& Monkey::choose(const std::vector<Control>& controls) {
  std::vector<int> weights;
  for (const Control& control : controls) {
    const auto found = uses_.find(keyOf(control));
    const int uses = (found == uses_.end() ? 0 : found->second) + (leaves(control) ? 3 : 1);
    const auto twins = std::ranges::count(controls, control.label, &Control::label);
    weights.push_back(1 + kFreshWeight / uses / static_cast<int>(twins));
  }
  std::partial_sum(weights.begin(), weights.end(), weights.begin());
  const auto chosen = std::ranges::lower_bound(weights, dice_.between(1, weights.back()));
  return controls[chosen - weights.begin()];
}

void Monkey::typeInto(FakeTextField& field) {
  field.focus();
  if (phone_.views().focused().get() != &field || !field.options.isEditable) return;
  phone_.type(dice_.oneIn(3) ? awkwardText(dice_) : dice_.among({"hello there", "こんにちは"}));
  if (phone_.views().focused() && dice_.oneIn(3)) phone_.submit();
}

void Monkey::stroke(Point from, std::optional<Axis> axis) {
  Point offset(dice_.between(-600, 600), dice_.between(-900, 600));
  if (axis == Axis::vertical) offset.x = 0;
  if (axis == Axis::horizontal) offset.y = 0;
  say("stroke");
  phone_.press(from);
  phone_.moveBy(offset, dice_.among({40, 150}));
  if (dice_.oneIn(10)) interrupt();
  phone_.release();
}

void Monkey::hold(Point point) {
  say("hold");
  phone_.press(point);
  phone_.wait(dice_.among({300, 900, 2500, 2500}));
  if (dice_.oneIn(2)) phone_.moveBy(Point(dice_.between(-100, 400), dice_.between(-300, 50)));
  if (dice_.oneIn(5)) interrupt();
  if (dice_.oneIn(10)) phone_.stage().input().touch(TouchPhase::cancelled, point);
  phone_.release();
}

// What may also happen while a finger is down.
void Monkey::interrupt() {
  if (dice_.oneIn(4)) return pressBack();
  if (dice_.oneIn(4)) return followLink();
  say("suspend");
  phone_.suspend();
  phone_.wait(dice_.among({0, 500, 4000}));
  phone_.resume();
}

void Monkey::followLink() {
  const std::string page = dice_.among({"userpageCreate", "openspace", "tweet", "closeSpaceTweet",
                                        "singleComment", "playlist", "home", "nowhere"});
  const std::string id = dice_.oneIn(8)
                             ? dice_.among({"", "-1", "x", "99999999999999999999"})
                             : std::to_string(dice_.between(1, kSampleIds / dice_.between(1, 4)));
  say("link to " + page + " " + id);
  phone_.openLink("voxiro://open?page=" + page + "&status=" + id);
}

bool Monkey::answerTheSystem() {
  FakeDevice& device = phone_.device();
  if (!device.alerts.empty()) {
    say("answer " + device.alerts.back().title);
    device.choose(dice_.between(-1, static_cast<int>(device.alerts.back().buttons.size()) - 1));
    return true;
  }
  if (pickersAnswered_ < device.pickers.size()) {
    ++pickersAnswered_;
    say("pick a file");
    const std::string bytes =
        dice_.oneIn(5) ? "no picture" : png(dice_.among<Size>({{800, 600}, {1, 1}, {30, 2000}}));
    device.pick(dice_.oneIn(5) ? std::nullopt : std::optional(phone_.fileOutside("picked", bytes)));
    return true;
  }
  const auto page = phone_.views().openWebView();
  if (page && page->html.find("<a ") != std::string::npos && dice_.oneIn(3)) {
    say("follow a link of " + page->url);
    page->click("");
    return true;
  }
  return false;
}

// Unlike a patient user, it does not wait for a page to arrive.
void Monkey::pressBack() {
  say("back");
  phone_.platform().runtime().dispatchEvent(BackKeyEvent{});
}

void Monkey::lookAround() {
  scenes_.insert(phone_.scene());
  for (const DisplayObject& sheet : phone_.stage().overlay().children()) {
    if (sheet.isOnScreen()) sheets_.insert(labelOf(sheet));
  }
  // The painter must bear whatever is on the stage, too.
  if (dice_.oneIn(4)) phone_.stage().captureBounds(phone_.stage().screen());
}

Point Monkey::anywhere(Rect area) {
  return {area.x + dice_.between(0, static_cast<int>(area.width)),
          area.y + dice_.between(0, static_cast<int>(area.height))};
}

std::string Monkey::keyOf(const Control& control) const {
  return phone_.scene() + " " + control.label;
}

void Monkey::say(const std::string& what) const {
  std::cout << steps_ << " [" << phone_.scene() << "] " << what << std::endl;
}

}  // namespace vx::test
