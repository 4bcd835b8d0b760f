// Coach marks: cards that explain a screen the first time that a user comes to it. And the stages
// of the main tutorial, which the avatar editors go through.
#pragma once

#include <vector>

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

  // Reads the main tutorial's stage from the state file, once a session, and writes "0" for every
  // step and mark that the file does not name yet.
  void setInfo();
  // Leaving the face editor: a card over the screen whose tap leads to the fashion editor.
  void create2();
  // Leaving the fashion editor: the tutorial has ended, and the own page needs no coach mark.
  void create3();
  // Whether the account has had the practice step, which comes once.
  bool practiced() const;
  void practiceDone() const;
  // Writes the stage into the state file.
  void postComplete() const;

 private:
  struct Mark {
    const char* field;  // of the state file, and the name of its picture
    const char* titleKey;
    const char* textKey;
    double delay = 0;  // lets the screen behind it arrive first
    const char* shownEvent = nullptr;
    const char* closedEvent = nullptr;
    const char* button = nullptr;  // the text of key "OK" unless given
    // The scene that it explains, when it waits until that scene is on top with nothing over it.
    const char* page = nullptr;
  };

  void show(const Mark& mark);
  void waitForPage(const Mark& mark);
  void open(const Mark& mark);
  bool seen(const Mark& mark) const;
  void markSeen(const Mark& mark) const;

  App& app_;
  Lifetime showing_;
  std::vector<Mark> waiting_;  // for their page, in the order asked
  Scope waitingFrames_;
};

}  // namespace vx::account
