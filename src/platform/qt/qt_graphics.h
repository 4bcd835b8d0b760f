// Pictures, text and painting on Qt. It needs a QGuiApplication, which may be off screen.
#pragma once

#include <QImage>
#include <vector>

#include "platform/display/graphics.h"

class QImage;

namespace vx {
class Log;
}

namespace vx::qt {

class QtGraphics : public Graphics {
 public:
  QtGraphics(const Files& files, const Log& log);
  ~QtGraphics() override;

  std::shared_ptr<const Bitmap> picture(std::string_view name) override;
  std::shared_ptr<const Bitmap> loadImage(const std::string& path) override;
  std::shared_ptr<const Bitmap> framePicture(int width, int height,
                                             std::vector<std::uint8_t> pixels, Size size) override;
  AlphaMap alphaOf(std::string_view picture) override;
  std::shared_ptr<const TextLayout> layoutText(const TextOptions& options) override;
  std::shared_ptr<const Bitmap> render(const Node& node, Rect region, double density) override;
  std::string encode(const Bitmap& bitmap, Format format) override;

  // Paints one frame of the screen over `target`, with `density` pixels to a unit, into `area`
  // (in the target's pixels) or all of it. Unlike render() it leaves the native views out, and it
  // stretches a cached picture while an object's scale is changing: false then asks for another
  // frame once things have come to rest.
  // With `Decoding::noFile` it decodes no picture file itself, as for a window's first frame,
  // which the launch waits for: each comes a frame or so later from the cache's threads.
  enum class Decoding { aFewFiles, noFile };
  bool paintFrame(const Node& root, QPaintDevice& target, double density, QRect area = {},
                  Decoding decoding = Decoding::aFewFiles);
  // While this is set, paintFrame() has large files decoded on other threads and goes on without
  // them. It runs on the event thread when one is ready.
  Action onPictureReady;

  // The pixels of a bitmap: a file's or a capture's own, one to a unit for the catalogue's.
  static QImage toImage(const Bitmap& bitmap);
  // What the cache of scaled pictures and drawn texts holds now.
  std::size_t cachedBytes() const;
  // How many times picture files have been decoded so far.
  std::size_t decodedPictures() const;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace vx::qt
