// Signs of waiting: the spinner and the loading box.
#pragma once

#include <optional>
#include <string>

#include "contracts/app.h"
#include "ui/palette.h"

namespace vx::ui {

struct SpinnerOptions {
  Group group;
  Point position;  // of the centre
  double size = 56;
  Color color = kGreen;
  std::string image = "Images/ui/spinner.png";  // tinted with `color`
  double turnTime = 1000;                       // ms a turn
};

// It turns only while it can be seen, so a hidden or scrolled-away spinner costs no painting:
// just hide it, or a group above it.
Image newSpinner(App& app, const SpinnerOptions& options);
// Turns any object about its reference point in the same way.
void spin(App& app, const DisplayObject& object, double turnTime = 1000);

struct LoadingOptions {
  std::optional<Group> group;   // over everything by default
  std::optional<Rect> frame;    // what it covers and is centred on; the screen by default
  std::optional<Point> centre;  // of the box, when it is not the frame's
  bool darken = false;
  bool passTouches = false;
  std::string name;               // a box replaces the one of the same name
  std::optional<Lifetime> owner;  // it also goes when this ends, and always at logout
};

// Removing the group that this answers is as good as removeLoadingModal().
Group loadingModal(App& app, const LoadingOptions& options = {});
// Removes the box of that name, and always the unnamed one.
void removeLoadingModal(App& app, const std::string& name = {});

}  // namespace vx::ui
