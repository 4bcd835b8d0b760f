// Plays the card that lies across a fixed line of a list's view, and stops it when it leaves.
#pragma once

#include "timeline/card/card_list.h"

namespace vx::timeline {

class ScrollPlayController {
 public:
  // `list` outlives the controller.
  ScrollPlayController(App& app, CardList& list) : app_(app), list_(list) {}

  void start();
  // Leaves a playing card as it is: see stopAllCard.
  void stop();

 private:
  void tick();
  void playCell(TimelineCellEntry& entry, double contentY);

  App& app_;
  CardList& list_;
  Timer frames_;
  Scope scope_;
};

}  // namespace vx::timeline
