#include "platform/lifetime.h"

#include <vector>

namespace vx {

struct Lifetime::State {
  bool ended = false;
  std::shared_ptr<State> parent;
  std::vector<Action> cleanUps;
  std::vector<std::weak_ptr<State>> children;

  bool alive() const { return !ended && (!parent || parent->alive()); }

  void end() {
    if (std::exchange(ended, true)) return;
    for (const auto& weak : std::exchange(children, {})) {
      if (const auto child = weak.lock()) child->end();
    }
    const auto pending = std::exchange(cleanUps, {});
    for (auto cleanUp = pending.rbegin(); cleanUp != pending.rend(); ++cleanUp) (*cleanUp)();
  }
};

bool Lifetime::alive() const { return state_ && state_->alive(); }

void Lifetime::onEnd(Action cleanUp) const {
  if (alive()) {
    state_->cleanUps.push_back(std::move(cleanUp));
  } else {
    cleanUp();
  }
}

Scope::Scope() : current_(std::make_shared<Lifetime::State>()) {}

Scope::Scope(Lifetime parent) : parent_(std::move(parent)), hasParent_(true) { begin(); }

Scope::~Scope() { end(); }

void Scope::end() {
  // A clean-up may destroy this scope, so the state is held here.
  if (const auto state = current_.state_) state->end();
}

Lifetime Scope::renew() {
  end();
  begin();
  return current_;
}

void Scope::begin() {
  if (hasParent_ && !parent_) {
    current_ = {};
    return;
  }
  current_ = Lifetime(std::make_shared<Lifetime::State>());
  if (const auto& parent = parent_.state_) {
    std::erase_if(parent->children, [](const auto& child) { return child.expired(); });
    parent->children.push_back(current_.state_);
    current_.state_->parent = parent;
  }
}

}  // namespace vx
