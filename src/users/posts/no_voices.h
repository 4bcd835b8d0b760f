// What a list of one user's posts shows while it holds none, and, on the user's own list, the way
// to the timeline where voices are made.
#pragma once

#include "contracts/app.h"

namespace vx::users {

struct NoVoicesOptions {
  Group group;
  Rect frame;  // the page below its title bar, which the state covers
  bool own = false;
  double messageWidth = W - 100;
  // How far right of the centre the message stands, in Japanese and in other languages.
  double messageShift = 0;
  double messageShiftOther = 0;
  // Whether the way to the timeline forgets the pages that led here.
  bool clearsHistory = true;
};

Group newNoVoices(App& app, const NoVoicesOptions& options);

}  // namespace vx::users
