// Coach marks: cards that explain a screen the first time that a user comes to it.
#pragma once

#include "contracts/app.h"

namespace vx::account {

class Tutorial {
 public:
  explicit Tutorial(App& app) : app_(app) {}

  // Each does nothing more than its analytics once the user has seen the mark.
  void talk();         // the lists of spaces
  void tweet();        // the timeline
  void message();      // direct messages
  void tag();          // tags
  void editAccount();  // the own page

 private:
  struct Mark;

  void show(const Mark& mark);
  bool seen(const Mark& mark) const;
  void markSeen(const Mark& mark) const;

  App& app_;
  Lifetime showing_;
};

}  // namespace vx::account
