// The whole desktop back end: a window, the event loop, the network and the sound devices.
#pragma once

#include <memory>
#include <string>

#include "platform/device.h"
#include "platform/platform.h"

namespace vx::qt {

// What a phone would know by itself.
struct DesktopOptions {
  std::string dataFolder;  // empty: the user's XDG data folder
  std::string language;    // empty: the locale's
  PlatformKind platform = PlatformKind::android;
  std::string microphoneFile;  // empty: the real microphone
};

// Pictures and frames come and go by the megabyte. Left to itself the C library raises its
// threshold for mapping a large block to the largest freed so far, and then keeps such blocks in
// a heap that it can seldom give back: the resident memory climbs with every screen and stays.
// With a fixed threshold each large block is mapped alone and given back when it is freed.
// The desktop calls it; a program that builds an app without one calls it first.
void keepLargeBlocksApart();

// There is one at most, and it outlives the Platform that is built on it.
class Desktop {
 public:
  // Throws when there is no display, or the data folder cannot be used.
  explicit Desktop(const DesktopOptions& options);
  ~Desktop();

  Backend backend() const;
  // Shows the platform's stage until the window is closed or quit() is called. The window appears
  // once the requests sent so far have their replies, or after a short wait.
  void run(Platform& platform);
  void quit();

 private:
  void showOnceAnswered();
  void prefaultWindow();

  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace vx::qt
