#include "platform/device.h"

namespace vx {

std::string DeviceInfo::platformName() const {
  switch (platform) {
    case PlatformKind::android:
      return "Android";
    case PlatformKind::ios:
      return "iPhone OS";
    case PlatformKind::simulator:
      break;
  }
  return "Simulator";
}

}  // namespace vx
