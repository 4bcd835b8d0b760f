// Popups: the bare white box, and a ready-made dialog.
#pragma once

#include <string>
#include <vector>

#include "ui/btn.h"
#include "ui/sheet.h"

namespace vx::ui {

struct PopupOptions {
  Group group;
  Size size{W - 100, 300};
  Point position;           // of the box's centre
  bool background = false;  // dims the screen behind it
  bool close = false;       // a grey button, 70 below the centre, that runs `action`
  std::string str;          // its label; "Close" by default
  Action action;
};

namespace vxpopup {

// A white rounded box that swallows input, in a group whose origin is its centre.
Group create(App& app, PopupOptions options);
// Both fade for 200 ms; close() then removes the group.
void show(const DisplayObject& popup, Action onShown = {});
void close(const DisplayObject& popup, Action onClosed = {});

}  // namespace vxpopup

struct DialogButton {
  std::string str;
  ButtonStyle style = ButtonStyle::primary;
  Action action;  // runs after the dialog has started to close
};

struct DialogOptions {
  std::optional<Lifetime> owner;
  std::string icon;  // a picture above the title
  std::string title;
  std::string message;
  double messageSize = 26;
  std::vector<DialogButton> buttons;  // top to bottom
  bool cancellable = true;            // by the back key; otherwise that does nothing
  Action onCancel;
  std::optional<double> closeTime;  // of its fading out; the sheet's own by default
};

// A card over the dimmed page that is as high as its texts need.
Sheet showDialog(App& app, DialogOptions options);

}  // namespace vx::ui
