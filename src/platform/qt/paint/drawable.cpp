#include "platform/qt/paint/drawable.h"

#include "platform/qt/convert.h"

namespace vx::qt {
namespace {

void multiply(QImage& image, QRgb tint) {
  const int width = image.width();
  for (int y = 0; y < image.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (QRgb* pixel = row; pixel != row + width; ++pixel) {
      *pixel = qRgba(qRed(*pixel) * qRed(tint) / 255, qGreen(*pixel) * qGreen(tint) / 255,
                     qBlue(*pixel) * qBlue(tint) / 255, qAlpha(*pixel));
    }
  }
}

QRect inkOf(const QImage& image) {
  const int width = image.width();
  QRect ink;
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    int left = 0;
    while (left < width && row[left] == 0) ++left;
    if (left == width) continue;
    int right = width - 1;
    while (row[right] == 0) --right;
    ink |= QRect(QPoint(left, y), QPoint(right, y));
  }
  return ink;
}

}  // namespace

Raster Raster::trimmed(const QImage& image, QPoint offset) {
  if (!image.hasAlphaChannel()) return {image, offset};
  const QRect ink = inkOf(image);
  if (ink.isEmpty()) return {};
  // One clear pixel all round keeps the edges smooth when the raster is rotated.
  const QRect rimmed = ink.adjusted(-1, -1, 1, 1);
  const QRect kept = rimmed & image.rect();
  return {kept == image.rect() ? image : image.copy(kept), offset + kept.topLeft(), kept == rimmed};
}

QImage blankImage(QSize size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

QSize QtBitmap::naturalPixels() const { return toQt(size()).toSize().expandedTo({1, 1}); }

Raster tinted(Raster plain, QRgb tint) {
  if (tint != kNoTint) multiply(plain.image, tint);
  return plain;
}

Raster QtBitmap::rasterize(QSize pixels, double, QRgb color) const {
  return tinted(Raster::trimmed(scaled(pixels)), color);
}

}  // namespace vx::qt
