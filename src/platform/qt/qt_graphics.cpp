#include "platform/qt/qt_graphics.h"

#include <QBuffer>
#include <QThreadPool>
#include <cmath>

#include "platform/qt/convert.h"
#include "platform/qt/paint/bitmaps.h"
#include "platform/qt/paint/painter.h"
#include "platform/qt/paint/text_block.h"
#include "platform/qt/pictures/catalogue.h"

namespace vx::qt {
namespace {

constexpr double kMaxCaptureSide = 8192;
constexpr int kJpegQuality = 88;
constexpr std::size_t kMappedAlone = 1 << 20;

// The bytes of a frame. A frame's mapping is given back to the system as it is freed, and that
// stops the thread for some 50 microseconds, more for each processor that has run the process:
// at every frame of a video, 15% of a frame's time. So another thread does it.
void letGo(void* bytes) {
  auto* held = static_cast<std::vector<std::uint8_t>*>(bytes);
  QThreadPool* pool = held->size() >= kMappedAlone ? QThreadPool::globalInstance() : nullptr;
  if (!pool || !pool->tryStart([held] { delete held; })) delete held;
}

}  // namespace

struct QtGraphics::Parts {
  Parts(const Files& files, const Log& log) : catalogue(files, log) {}

  Catalogue catalogue;
  ImageFiles imageFiles;
  TextBlocks texts;
  RasterCache cache;
  double screenDensity = 1;
};

QtGraphics::QtGraphics(const Files& files, const Log& log)
    : parts_(std::make_unique<Parts>(files, log)) {}

QtGraphics::~QtGraphics() = default;

std::shared_ptr<const Bitmap> QtGraphics::picture(std::string_view name) {
  return parts_->catalogue.picture(name, translate);
}

std::shared_ptr<const Bitmap> QtGraphics::loadImage(const std::string& path) {
  return parts_->imageFiles.load(path);
}

std::shared_ptr<const Bitmap> QtGraphics::framePicture(int width, int height,
                                                       std::vector<std::uint8_t> pixels,
                                                       Size size) {
  if (width <= 0 || height <= 0 || pixels.size() != std::size_t(width) * height * 4) return nullptr;
  // The image is drawn from the frame's own bytes, which it frees with its last copy. A frame of
  // a megabyte or more is mapped alone, and a copy of each would cost its pages' first touch too.
  auto* held = new std::vector<std::uint8_t>(std::move(pixels));
  const QImage image(held->data(), width, height, width * 4, QImage::Format_RGB32, letGo, held);
  return frameBitmap(image, size, parts_->cache.newId());
}

AlphaMap QtGraphics::alphaOf(std::string_view name) {
  const auto bitmap = picture(name);
  if (!bitmap) return {};
  const QImage image = toImage(*bitmap).convertToFormat(QImage::Format_Alpha8);
  AlphaMap map{image.width(), image.height(), {}};
  map.alpha.reserve(std::size_t(map.width) * map.height);
  for (int y = 0; y < image.height(); ++y) {
    const uchar* row = image.constScanLine(y);
    map.alpha.insert(map.alpha.end(), row, row + image.width());
  }
  return map;
}

std::shared_ptr<const TextLayout> QtGraphics::layoutText(const TextOptions& options) {
  return parts_->texts.get(options);
}

std::shared_ptr<const Bitmap> QtGraphics::render(const Node& node, Rect region, double density) {
  if (!(region.width > 0 && region.height > 0)) return nullptr;
  if (!std::isfinite(region.width * region.height)) return nullptr;
  density = std::min(density > 0 ? density : parts_->screenDensity,
                     kMaxCaptureSide / std::max(region.width, region.height));
  const QSize pixels = (toQt(region.size()) * density).toSize().expandedTo({1, 1});
  const double x = pixels.width() / region.width;
  const double y = pixels.height() / region.height;

  QImage image = blankImage(pixels);
  parts_->cache.beginFrame();
  Painter(image, parts_->cache, {}).paint(node, {x, 0, 0, y, -region.x * x, -region.y * y});
  return capturedBitmap(std::move(image), region.size(), parts_->cache.newId());
}

std::string QtGraphics::encode(const Bitmap& bitmap, Format format) {
  const QImage image = toImage(bitmap);
  QBuffer file;
  if (format == Format::png) {
    image.save(&file, "png");
  } else {
    QImage opaque(image.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    QPainter(&opaque).drawImage(0, 0, image);
    opaque.save(&file, "jpeg", kJpegQuality);
  }
  return file.data().toStdString();
}

bool QtGraphics::paintFrame(const Node& root, QPaintDevice& target, double density, QRect area,
                            Decoding decoding) {
  parts_->screenDensity = density;
  parts_->cache.setDensity(density);
  parts_->cache.beginFrame();
  Painter::Options options{
      .isFrame = true, .area = area, .decodesFiles = decoding == Decoding::aFewFiles};
  if (onPictureReady) {
    options.onPictureReady = [this] {
      if (onPictureReady) onPictureReady();
    };
  }
  Painter painter(target, parts_->cache, options);
  painter.paint(root, {.a = density, .d = density, .tx = double(area.x()), .ty = double(area.y())});
  return painter.isSharp();
}

QImage QtGraphics::toImage(const Bitmap& bitmap) {
  const auto& own = static_cast<const QtBitmap&>(bitmap);
  return own.scaled(own.naturalPixels());
}

std::size_t QtGraphics::cachedBytes() const { return parts_->cache.bytes(); }

std::size_t QtGraphics::decodedPictures() const { return parts_->imageFiles.decodes(); }

}  // namespace vx::qt
