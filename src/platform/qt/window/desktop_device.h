// The desktop standing in for a phone: dialogs, the browser, the screen saver and the locale.
#pragma once

#include <QDBusPendingReply>
#include <QDialog>

#include "platform/device.h"

namespace vx {
class Log;
}

namespace vx::qt {

class DesktopDevice : public Device {
 public:
  // An empty language asks for the locale's.
  DesktopDevice(QWidget& window, const Log& log, PlatformKind platform,
                const std::string& language);

  const DeviceInfo& info() const override { return info_; }
  void setIdleTimer(bool enabled) override;
  void setBadgeNumber(int count) override;
  bool openURL(const std::string& url) override;
  void showAlert(Lifetime owner, AlertOptions options) override;
  void pickMedia(Lifetime owner, MediaSource source,
                 std::function<void(std::optional<std::string>)> onPicked) override;

 private:
  // Shows a dialog without blocking the event loop; `onDone` gets its result.
  void open(std::unique_ptr<QDialog> dialog, Lifetime owner, std::function<void(int)> onDone);

  QWidget& window_;
  const Log& log_;
  DeviceInfo info_;
  std::optional<QDBusPendingReply<uint>> awakeCookie_;
};

}  // namespace vx::qt
