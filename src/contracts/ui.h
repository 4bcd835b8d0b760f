// What core/ asks of the UI kit.
#pragma once

#include <string>

#include "contracts/not_built_yet.h"

namespace vx::contracts {

class Ui {
 public:
  virtual ~Ui() = default;

  // At most one is up at a time.
  virtual void showConnectionError() { notBuiltYet("connection-error popup"); }
  virtual void showPageNotFound() { notBuiltYet("toasts"); }
  virtual void showNotAvailable() { notBuiltYet("toasts"); }
  // Shows the JSON text of a RemoteLayout as a popup.
  virtual void showLayout(const std::string& /*layout*/) { notBuiltYet("server popups"); }
};

}  // namespace vx::contracts
