// Pictures: our own SVG drawings as PNG, and uploads in the two sizes that the app loads.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "server/media/media_store.h"

class QGuiApplication;

namespace server {

struct PixelSize {
  int width = 0;
  int height = 0;
};

// The text of a file below server/art/, such as "headers/hills.svg".
std::string readArt(std::string_view name);

// The drawing as PNG bytes, at its own size unless one is given. Throws when it does not parse.
std::string renderSvg(std::string_view svg, PixelSize size = {});

// The size of a PNG or JPEG; nothing when the bytes are neither.
std::optional<PixelSize> pictureSize(std::string_view bytes);

// Stores a PNG or JPEG as "...-w=W-h=H-normal.png" and "...-large.png", shrunk to at most these
// widths, and returns the path of the first; nothing when the bytes are no picture.
struct PictureWidths {
  int normal = 320;
  int large = 640;
};
std::optional<std::string> storePicture(const MediaStore& media, std::string_view bytes,
                                        PictureWidths widths = {});

struct Cutout {
  PixelSize size;
  // Which part of a picture that is too tall is kept: 0 its top, 1 its bottom.
  double anchor = 0.5;
  double cornerRadius = 0;
};

// A PNG or JPEG scaled to cover the size and cut to it, as PNG; nothing when it is no picture.
std::optional<std::string> cutPicture(std::string_view bytes, const Cutout& cutout);

// <text> in a drawing needs the fonts, which are loaded only while one of these lives: during
// seeding. It belongs on the main thread.
class Lettering {
 public:
  Lettering();
  ~Lettering();

 private:
  std::string program_ = "voxiro-server";
  std::string option_ = "-platform";
  std::string platform_ = "offscreen";
  char* argv_[4] = {program_.data(), option_.data(), platform_.data(), nullptr};
  int argc_ = 3;
  std::unique_ptr<QGuiApplication> application_;
};

}  // namespace server
