// What earlier folders ask of the spaces' background styles. Each group fills when it can.
#pragma once

#include <string>

#include "platform/display/display.h"

namespace vx::contracts {

class Styles {
 public:
  virtual ~Styles() = default;

  // A room's background. A cached one hangs down from the group's origin and a fetched one stands
  // on it, so a group placed at once by its height ends on the same line either way.
  virtual Group styleShow(const Group& parent, int style) = 0;
  // The same, always hanging down from the origin.
  virtual Group showBgi(const Group& parent, int style) = 0;
  // A list cell's background; for style 0, the space's own picture `index_bgi`.
  virtual Group indexShow(const Group& parent, int style, const std::string& index_bgi) = 0;
  // Refreshes the cached styles when the server's catalogue has changed.
  virtual void fetchStyle() = 0;
};

}  // namespace vx::contracts
