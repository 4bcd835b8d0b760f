// What the app knows of the device that it runs on, and what it can ask of it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/lifetime.h"

namespace vx {

enum class PlatformKind { android, ios, simulator };

struct DeviceInfo {
  PlatformKind platform = PlatformKind::android;
  std::string model;
  std::string osVersion;
  std::string language = "ja";
  std::string country = "JP";

  // "Android", "iPhone OS" or "Simulator".
  std::string platformName() const;
};

struct AlertOptions {
  std::string title;
  std::string message;
  std::vector<std::string> buttons;
  std::function<void(int button)> onChoice;  // index into `buttons`; -1 when dismissed
};

enum class MediaSource { photoLibrary, camera, videoLibrary };

// The back end sends these two to App::runtime().
struct SystemEvent {
  static constexpr auto name = "system";
  enum class Type {
    applicationStart,
    applicationSuspend,
    applicationResume,
    applicationOpen,
    applicationExit
  };
  Type type;
  std::string url;  // the link that started or opened the app
};

struct BackKeyEvent {
  static constexpr auto name = "key";
};

class Device {
 public:
  virtual ~Device() = default;

  virtual const DeviceInfo& info() const = 0;
  // False keeps the screen awake.
  virtual void setIdleTimer(bool enabled) = 0;
  virtual void setBadgeNumber(int count) = 0;
  // Hands an address to the system, unchecked: see core::Links for addresses from outside.
  virtual bool openURL(const std::string& url) = 0;
  virtual void showAlert(Lifetime owner, AlertOptions options) = 0;
  // Answers later with the absolute path of the user's choice, or nothing when they cancel.
  virtual void pickMedia(Lifetime owner, MediaSource source,
                         std::function<void(std::optional<std::string>)> onPicked) = 0;
};

}  // namespace vx
