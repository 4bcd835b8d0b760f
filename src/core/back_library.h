// The back stack: what the back key and the back buttons do next. A screen removes its own entry,
// by its handle or by ending the entry's owner, and never "the top one".
#pragma once

#include <vector>

#include "contracts/app.h"

namespace vx::core {

// A handle that tests true while its entry is stacked.
class BackEntry {
 public:
  BackEntry() = default;

  void remove() const;
  // Removes the entry and runs its action, as the back key would if it were on top.
  void run() const;
  explicit operator bool() const;

 private:
  friend class BackLibrary;
  struct State;
  std::weak_ptr<State> state_;
};

class BackLibrary {
 public:
  explicit BackLibrary(App& app) : app_(app) {}

  // The entry goes when it has run, or when `owner` ends.
  BackEntry save(Lifetime owner, Action action);
  // The bottom entry, which stays after it has run: home's.
  BackEntry saveBottom(Lifetime owner, Action action);

  // Runs the top entry. Does nothing during a hold recording.
  void action();
  // The number of entries.
  int check();
  void initFunc() { entries_.clear(); }

 private:
  App& app_;
  std::vector<std::shared_ptr<BackEntry::State>> entries_;
};

}  // namespace vx::core
