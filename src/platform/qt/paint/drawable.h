// Whatever the painter turns into pixels once for each size and colour: pictures and texts.
#pragma once

#include <QImage>
#include <cstdint>
#include <memory>

#include "platform/display/graphics.h"

namespace vx::qt {

// Pixels that lie at `offset` from the top left of the whole picture, so that empty margins cost
// neither memory nor time.
struct Raster {
  QImage image;
  QPoint offset;
  bool hasClearRim = false;

  static Raster trimmed(const QImage& image, QPoint offset = {});
};

// A transparent image in the format that Qt paints fastest.
QImage blankImage(QSize size);

// The colour that leaves a picture as it is.
constexpr QRgb kNoTint = 0xffffffff;
// `plain` with each pixel multiplied by `tint`.
Raster tinted(Raster plain, QRgb tint);

class Drawable : public std::enable_shared_from_this<Drawable> {
 public:
  virtual ~Drawable() = default;

  // Equal for things that look the same.
  virtual std::uint64_t id() const = 0;
  // `pixels` is the size to fill, and `scale` the same in pixels to a unit, before rounding.
  virtual Raster rasterize(QSize pixels, double scale, QRgb color) const = 0;
  // A slow drawable may be rasterized on any thread.
  virtual bool isSlow() const { return false; }
  // The pixels of a file that its first raster decodes. One that decodes any may also be
  // rasterized on any thread.
  virtual std::int64_t pixelsToDecode() const { return 0; }
  // A fleeting drawable is not drawn again once it no longer shows, like a frame of a video.
  virtual bool isFleeting() const { return false; }
  // True when its colour only tints its plain raster, so that any colour can be made from that.
  virtual bool isTinted() const { return false; }
};

// Every Bitmap that QtGraphics hands out is one of these. Its colour is a tint.
class QtBitmap : public Bitmap, public Drawable {
 public:
  virtual QImage scaled(QSize pixels) const = 0;
  virtual QSize naturalPixels() const;
  Raster rasterize(QSize pixels, double scale, QRgb color) const final;
  bool isTinted() const final { return true; }
};

}  // namespace vx::qt
