// Toasts: short messages in the middle of the screen, which takes no input meanwhile.
#pragma once

#include <optional>
#include <string>

#include "contracts/app.h"

namespace vx::ui {

enum class Toast {
  picture = 0,  // `text` under `image`
  favorited = 1,
  replied = 2,
  notificationsOn = 4,
  tagAttached = 5,
  spaceFavorited = 7,
  followed = 9,
  microphoneUpdated = 10,
  gotPresent = 11,
  revoiced = 13,
  blocked = 14,
  unblocked = 15,
  twitterDisconnected = 16,
  facebookDisconnected = 17,
  sharedTwitter = 18,
  sharedFacebook = 19,
  sharedBoth = 20,
  pageNotFound = 21,
  failedToPost = 25,
  postedToGroup = 26,
  backgroundChanged = 27,
  groupCreated = 28,
  alreadyGot = 29,
  tooManyMembers = 33,
  invited = 34,
  twoLines = 35,    // `text` above `subText`
  text = 44,        // `text` alone
  threeLines = 45,  // `tText`, `text` and `bText`
};

struct ToastOptions {
  Toast type = Toast::text;
  std::string text;
  std::string subText;
  std::string tText;
  std::string bText;
  std::string image;  // a picture of the app, with or without "local://", or a web address
  double size = 32;
  double tSize = 0;  // of `tText`, when it differs from `size`
  double duration = 1000;
  std::optional<Point> position;
  std::optional<Lifetime> owner;  // of `action`; the session by default
  Action action;                  // runs when the toast has gone
};

// The box grows to fit its texts. Answers its group, whose origin is its centre.
Group responsePopup(App& app, ToastOptions options);

inline Group toast(App& app, Toast type) { return responsePopup(app, {.type = type}); }
inline Group toast(App& app, std::string text) {
  return responsePopup(app, {.text = std::move(text)});
}

}  // namespace vx::ui
