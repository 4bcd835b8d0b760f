#include "core/back_library.h"

#include <algorithm>

namespace vx::core {

struct BackEntry::State {
  Lifetime owner;
  Action action;
  bool stays = false;
};

BackEntry::operator bool() const {
  const auto state = state_.lock();
  return state && state->owner;
}

void BackEntry::remove() const {
  if (const auto state = state_.lock()) state->owner = {};
}

void BackEntry::run() const {
  const auto state = state_.lock();
  if (!state || !state->owner) return;
  if (!state->stays) state->owner = {};
  if (state->action) state->action();
}

BackEntry BackLibrary::save(Lifetime owner, Action action) {
  check();
  BackEntry entry;
  entry.state_ = entries_.emplace_back(
      std::make_shared<BackEntry::State>(BackEntry::State{std::move(owner), std::move(action)}));
  return entry;
}

BackEntry BackLibrary::saveBottom(Lifetime owner, Action action) {
  const BackEntry entry = save(std::move(owner), std::move(action));
  entries_.back()->stays = true;
  std::rotate(entries_.begin(), entries_.end() - 1, entries_.end());
  return entry;
}

void BackLibrary::action() {
  if (app_.G.isCheckRecording || aside_ || check() == 0) return;
  BackEntry top;
  top.state_ = entries_.back();
  top.run();
}

void BackLibrary::keepBottom() {
  if (check() > 1) entries_.resize(1);
}

int BackLibrary::check() {
  std::erase_if(entries_, [](const auto& entry) { return !entry->owner; });
  return static_cast<int>(entries_.size());
}

}  // namespace vx::core
