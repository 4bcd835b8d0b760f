// What earlier folders ask of the post cells.
#pragma once

#include "contracts/not_built_yet.h"
#include "platform/display/display.h"

namespace vx::contracts {

class Postcells {
 public:
  virtual ~Postcells() = default;

  // Stops every cell voice, and nothing plays on by itself.
  virtual void playStop() { notBuiltYet("post cells"); }
  // Closes the reply box and hides the page's reply filter.
  virtual void replyRemove(bool /*atOnce*/) { notBuiltYet("reply box"); }
  // The open reply box, if there is one.
  virtual Group replyGroup() { return {}; }
  virtual void cancelBtnVisible(bool /*visible*/) { notBuiltYet("reply box"); }
};

}  // namespace vx::contracts
