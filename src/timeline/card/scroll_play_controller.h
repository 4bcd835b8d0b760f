// Plays the card that lies across a fixed line of a list's view, and stops it when it leaves.
#pragma once

#include "timeline/card/card_list.h"

namespace vx::timeline {

struct ScrollPlayOptions {
  // Home counts a card from the tick after the one that found it on show, as if that tick had
  // shown it, so that nothing starts before the 19th.
  bool countsFromSecondTick = false;
};

class ScrollPlayController {
 public:
  // `list` outlives the controller.
  ScrollPlayController(App& app, CardList& list, ScrollPlayOptions options = {})
      : app_(app), list_(list), options_(options) {}

  void start();
  // Leaves a playing card as it is: see stopAllCard. The next start counts its frames afresh.
  void stop();
  // One frame; every fifth is a tick.
  void timelineRuntimeListener();

 private:
  void tick();
  void playCell(TimelineCellEntry& entry, double contentY);

  App& app_;
  CardList& list_;
  const ScrollPlayOptions options_;
  Timer addRuntime_;
  int frames_ = 0;
  Scope scope_;
};

}  // namespace vx::timeline
