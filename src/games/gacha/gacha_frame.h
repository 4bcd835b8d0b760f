// What the gacha's list and detail pages share: the background, the back button, the user's
// points at the top right, and a scroll view for the rest.
#pragma once

#include "contracts/app.h"
#include "platform/display/scroll_view.h"

namespace vx::games {

struct GachaFrame {
  ScrollView scroll;
  Text my_point;

  // `top` is that of the scroll view, below the status bar.
  GachaFrame(App& app, const Group& page, double top, Action back);

  // Shows the balance of userInfoData.
  void reloadMyPointView(const App& app) const;
};

}  // namespace vx::games
