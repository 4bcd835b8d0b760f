#include "platform/display/animator.h"

#include <algorithm>
#include <array>

#include "platform/display/node.h"
#include "platform/log.h"

namespace vx {
namespace {

struct Property {
  std::optional<double> TransitionOptions::*goal;
  double (*get)(const DisplayObject&);
  void (*set)(const DisplayObject&, double);
};

using Object = const DisplayObject&;

void resize(Object object, Size size) {
  if (Node* node = object.node()) node->resize(size);
}

constexpr std::array<Property, 8> kProperties{{
    {&TransitionOptions::x, [](Object o) { return o.x(); }, [](Object o, double v) { o.setX(v); }},
    {&TransitionOptions::y, [](Object o) { return o.y(); }, [](Object o, double v) { o.setY(v); }},
    {&TransitionOptions::xScale, [](Object o) { return o.xScale(); },
     [](Object o, double v) { o.setScale(v, o.yScale()); }},
    {&TransitionOptions::yScale, [](Object o) { return o.yScale(); },
     [](Object o, double v) { o.setScale(o.xScale(), v); }},
    {&TransitionOptions::rotation, [](Object o) { return o.rotation(); },
     [](Object o, double v) { o.setRotation(v); }},
    {&TransitionOptions::alpha, [](Object o) { return o.alpha(); },
     [](Object o, double v) { o.setAlpha(v); }},
    {&TransitionOptions::width, [](Object o) { return o.width(); },
     [](Object o, double v) {
       resize(o, {v, o.height()});
     }},
    {&TransitionOptions::height, [](Object o) { return o.height(); },
     [](Object o, double v) {
       resize(o, {o.width(), v});
     }},
}};

}  // namespace

struct Transition::State {
  struct Track {
    const Property* property;
    double from;
    double to;
  };

  DisplayObject target;
  TransitionOptions options;
  double startTime = 0;
  bool begun = false;
  bool over = false;
  std::vector<Track> tracks;

  bool active() const { return !over && target; }

  void begin() {
    begun = true;
    for (const Property& property : kProperties) {
      if (const auto& goal = options.*property.goal) {
        const double from = property.get(target);
        tracks.push_back({&property, from, options.delta ? from + *goal : *goal});
      }
    }
  }
};

void Transition::cancel() const {
  if (const auto state = state_.lock()) state->over = true;
}

Transition::operator bool() const {
  const auto state = state_.lock();
  return state && state->active();
}

Transition Animator::start(const DisplayObject& target, TransitionOptions options) {
  const auto state = std::make_shared<Transition::State>();
  state->target = target;
  state->startTime = timers_.now() + options.delay;
  state->options = std::move(options);
  if (state->options.delay <= 0) state->begin();
  running_.push_back(state);
  if (!frames_) frames_ = timers_.onEnterFrame(scope_, [this] { step(); });

  Transition handle;
  handle.state_ = state;
  return handle;
}

void Animator::step() {
  const double now = timers_.now();
  // Transitions that a completion starts wait for the next frame.
  const auto current = running_;
  for (const auto& transition : current) {
    if (!transition->active() || now < transition->startTime) continue;
    advance(*transition, now);
    if (transition->over && transition->options.onComplete) {
      log_.guarded(transition->options.onComplete);
    }
  }
  std::erase_if(running_, [](const auto& transition) { return !transition->active(); });
  if (running_.empty()) frames_.cancel();
}

void Animator::advance(Transition::State& transition, double now) {
  if (!transition.begun) transition.begin();
  const TransitionOptions& options = transition.options;
  const double elapsed = now - transition.startTime;
  transition.over = elapsed + 1e-6 >= options.time;
  const double eased = transition.over ? 1 : ease(options.easing, elapsed / options.time);
  for (const auto& [property, from, to] : transition.tracks) {
    property->set(transition.target, transition.over ? to : from + (to - from) * eased);
  }
}

}  // namespace vx
