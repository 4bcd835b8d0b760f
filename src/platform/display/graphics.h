// What a back end supplies for drawing: pictures, laid-out text, and a painter of node trees.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/display/display.h"

namespace vx {

// A picture whose size is known at once; the pixels may be made when it is first painted.
class Bitmap {
 public:
  virtual ~Bitmap() = default;
  virtual Size size() const = 0;
};

class TextLayout {
 public:
  virtual ~TextLayout() = default;
  virtual Size size() const = 0;
};

// The opacity of a picture's pixels, row by row.
struct AlphaMap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> alpha;
};

class Graphics {
 public:
  virtual ~Graphics() = default;

  // A picture of the catalogue; an unknown name gives null.
  virtual std::shared_ptr<const Bitmap> picture(std::string_view name) = 0;
  // A picture file, told by its content; null when it is missing or broken. The bitmap stays as
  // it is when the file is later replaced or deleted.
  virtual std::shared_ptr<const Bitmap> loadImage(const std::string& path) = 0;
  // A picture of `width` x `height` pixels, four bytes to each in the order blue, green, red and
  // an opaque alpha, shown `size` large. It is a frame of a video: seldom shown twice, so what is
  // drawn of it goes as soon as it no longer shows. The bitmap keeps the pixels themselves.
  virtual std::shared_ptr<const Bitmap> framePicture(int width, int height,
                                                     std::vector<std::uint8_t> pixels,
                                                     Size size) = 0;
  // Empty for an unknown name.
  virtual AlphaMap alphaOf(std::string_view picture) = 0;
  // The layout does not depend on the colour.
  virtual std::shared_ptr<const TextLayout> layoutText(const TextOptions& options) = 0;

  // Paints `region` of the node's parent's coordinates, showing only the node. The bitmap's size
  // is the region's, with `density` pixels to a unit; 0 asks for the screen's density.
  virtual std::shared_ptr<const Bitmap> render(const Node& node, Rect region, double density) = 0;
  // The bytes of a PNG or JPEG file.
  enum class Format { png, jpeg };
  virtual std::string encode(const Bitmap& bitmap, Format format) = 0;

  // Turns the text keys of the catalogue's labels into texts.
  std::function<std::string(std::string_view key)> translate;
};

}  // namespace vx
