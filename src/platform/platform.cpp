#include "platform/platform.h"

#include "platform/device.h"

namespace vx {

Platform::Platform(const Backend& backend)
    : backend_(backend),
      network_(backend.http, backend.timers, backend.files,
               [&device = backend.device] { return device.info().language; }),
      random_(backend.randomSeed),
      videos_({backend.timers, network_, backend.audio, backend.graphics, backend.files,
               backend.waitForVideoPictures}),
      stage_(backend.screen,
             {backend.log, backend.files, backend.timers, backend.graphics, backend.nativeViews}),
      scenes_(stage_) {}

}  // namespace vx
