// Pictures that the user takes or picks from the album for a screen of their own: the menu that
// offers camera and album, and the fitting that saves a picked picture at the size it is used.
#pragma once

#include <functional>
#include <string>

#include "contracts/app.h"

namespace vx::ui {

// Offers the camera and the album. `onPicked` gets the path of the picture that came back, and
// never runs for a pick that was cancelled or once `owner` has ended.
void choosePhoto(App& app, const Lifetime& owner,
                 std::function<void(const std::string& path)> onPicked);

// Scales the picture at `path` to fit into `box`, keeping its shape, and saves it in the temporary
// folder under `name` (as JPEG for ".jpg"). False, with nothing saved, for what is no picture.
bool saveFittedPicture(App& app, const std::string& path, Size box, const std::string& name);

}  // namespace vx::ui
