// The pictures that a space gets from its maker or editor: their files in the temporary folder and
// their uploads, which go around the request frame, so that a picture is never sent twice.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "contracts/app.h"

namespace vx::groupspace {

enum class SpacePicture {
  background,  // of the room, with the list cell's picture cut from it
  icon,        // the group's photo
};

struct UploadedPicture {
  std::string url;
  std::string indexUrl;  // of a background: the list cell's picture
};

// `prefix` followed by the clock's whole seconds and ".jpg"; fixed when a form opens.
std::string pictureFileName(App& app, std::string_view prefix);

// How big a picked picture is kept: the screen's size.
Size pictureBox(const App& app);

// Sends the file of the temporary folder. `done` runs once, unless `owner` has ended: with the
// URLs, or with nothing for a refusal, an answer without an address, a lost line or the time-out.
void uploadSpacePicture(App& app, Lifetime owner, SpacePicture kind, const std::string& fileName,
                        std::function<void(const std::optional<UploadedPicture>&)> done);

}  // namespace vx::groupspace
