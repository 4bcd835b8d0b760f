// What core/ asks of the UI kit.
#pragma once

#include <string>

namespace vx::contracts {

class Ui {
 public:
  virtual ~Ui() = default;

  // At most one is up at a time.
  virtual void showConnectionError() = 0;
  virtual void showPageNotFound() = 0;
  // Shows the JSON text of a RemoteLayout as a popup.
  virtual void showLayout(const std::string& layout) = 0;
};

}  // namespace vx::contracts
