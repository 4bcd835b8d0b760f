// The two pictures of the own profile, the badge and the header: picking one from the camera or
// the album, fitting it, previewing it in a row and uploading it.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "contracts/app.h"

namespace vx::users {

enum class PhotoKind { userimage, header };

struct PhotoFailure {
  std::string reason;  // the server's, or empty when no answer with a URL came
};

class ProfilePhoto {
 public:
  // The previews go into these two groups, at their origins. `owner` guards every callback.
  ProfilePhoto(App& app, Lifetime owner, Group badgeRow, Group headerRow);

  // Opens the sheet of camera and album.
  void choosePicture(PhotoKind kind);
  // Whether a picture of the kind has been saved since the overlay opened.
  bool changed(PhotoKind kind) const { return at(changed_, kind); }
  // The file of that picture.
  const std::string& fileName(PhotoKind kind) const { return at(names_, kind); }

  // Previews the picture of whichever kind has this file as its current one.
  void setCompleteImage(const std::string& fileName);
  // Previews a file of the temporary folder, or the placeholder for an empty name.
  void setUserImage(const std::string& fileName);
  void setHeaderImage(const std::string& fileName);

  // Sends the kind's file. Exactly one of the two runs, unless `owner` has ended.
  void uploadPicture(PhotoKind kind, Lifetime owner, std::function<void(const std::string&)> onUrl,
                     std::function<void(const PhotoFailure&)> onFailed) const;

  // Fits the picture into the kind's box and saves it under a new name; the last step of a pick.
  bool takePicture(PhotoKind kind, const std::string& path);

 private:
  template <class T>
  static T& at(std::array<T, 2>& values, PhotoKind kind) {
    return values[static_cast<std::size_t>(kind)];
  }
  template <class T>
  static const T& at(const std::array<T, 2>& values, PhotoKind kind) {
    return values[static_cast<std::size_t>(kind)];
  }
  std::string& field(PhotoKind kind) const;

  App& app_;
  Lifetime owner_;
  Group badgeRow_;
  Group headerRow_;
  Group badgePreview_;
  Group headerPreview_;
  std::array<bool, 2> changed_{};
  std::array<std::string, 2> names_;
};

}  // namespace vx::users
