// What shows while the record button is held: the dimmed page, the fan of choices around the
// button, and the bubble that follows the finger and names the choice under it.
#pragma once

#include <vector>

#include "recording/host_page.h"

namespace vx::recording {

// In the order of the bubble's frames.
enum class FanChoice { none, female, male, robot, echo, cancel, twitter, share, settings };

class EffectFan {
 public:
  enum class BubbleEnd { fly, fall, vanish };

  // Opens in `group`, which has the screen's coordinates. `origin` is the button's.
  EffectFan(App& app, const Group& group, const HostPage& page, Point origin, Point finger);

  void track(Point finger);
  FanChoice choice() const { return choice_; }
  // Folds the fan, sends the bubble away and then removes the group.
  void fold(BubbleEnd end);

 private:
  struct Icon {
    Image image;
    FanChoice choice;
  };

  void addHeldButton();
  void addIcons(const HostPage& page);
  void choose(FanChoice choice);
  void sendBubble(BubbleEnd end);

  App& app_;
  Group group_;
  Shape overlay_;
  Group fan_;
  Group heldButton_;
  bool opensLeft_ = false;
  std::vector<Icon> icons_;
  Image bubble_;
  FanChoice choice_ = FanChoice::none;
};

}  // namespace vx::recording
