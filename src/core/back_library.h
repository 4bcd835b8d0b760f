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

  // Runs the top entry. Does nothing during a hold recording, or while the stack is aside.
  void action();
  // While the stack is aside the back key is dead: action() does nothing until putBack(). What is
  // saved meanwhile, such as a popup that came over the page, is kept for then.
  void setAside() { aside_ = true; }
  void putBack() { aside_ = false; }
  bool isAside() const { return aside_; }
  // The number of entries.
  int check();
  // Takes off every entry above the bottom one, for a way out that leaves all the pages behind.
  void keepBottom();
  void initFunc() {
    entries_.clear();
    aside_ = false;
  }

 private:
  App& app_;
  std::vector<std::shared_ptr<BackEntry::State>> entries_;
  bool aside_ = false;
};

}  // namespace vx::core
