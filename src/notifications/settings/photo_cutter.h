// The crop tool of the timeline background: a picture panned under a fixed frame, and what the
// frame shows saved as the user's background.
#pragma once

#include <memory>

#include "contracts/app.h"

namespace vx::notifications {

struct CropOptions {
  std::shared_ptr<const Bitmap> picture;
  Size aspect;  // of the frame; only the ratio counts
  Action func;  // runs when the tool is closed without a crop
};

// Slides the tool in over the screen. Without a picture it closes at once, and saves nothing.
void photoCutter(App& app, CropOptions options);

// "timelineBg" and the seconds, as a file of the user's folder.
std::string timelineBgName(App& app);

}  // namespace vx::notifications
