// The two spinners of the media cards: the loading icon over the picture while the sound comes,
// and the grey one on the white cover while the picture comes. Both turn half a turn a second.
#pragma once

#include "ui/loading.h"
#include "ui/palette.h"

namespace vx::playback {

inline constexpr double kCardSpinTurn = 2000;  // ms a turn: 18000 degrees in 100 s

inline Image newLoadingIcon(App& app, const Group& group, Point center) {
  return ui::newSpinner(app, {.group = group,
                              .position = center,
                              .size = 88,
                              .color = kWhite,
                              .image = "Images/icons/loading.png",
                              .turnTime = kCardSpinTurn});
}

inline Image newGreySpinner(App& app, const Group& group, Point center) {
  return ui::newSpinner(app, {.group = group,
                              .position = center,
                              .color = ui::rgbFunction(5),
                              .image = "Images/icons/loading_grey.png",
                              .turnTime = kCardSpinTurn});
}

}  // namespace vx::playback
