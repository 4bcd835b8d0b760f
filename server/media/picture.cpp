#include "server/media/picture.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <stdexcept>

#include "server/util/files.h"
#include "server/util/text.h"

namespace server {
namespace {

constexpr qint64 kMaxPixels = 50'000'000;
constexpr int kMaxHeightPerWidth = 4;
// For PNG, Qt's "quality" only trades size for speed.
constexpr int kQuickCompression = 80;

std::string toPng(const QImage& image) {
  QBuffer buffer;
  if (!image.save(&buffer, "PNG", kQuickCompression)) throw std::runtime_error("cannot write PNG");
  return buffer.data().toStdString();
}

QImage decode(std::string_view bytes) {
  QBuffer buffer;
  buffer.setData(bytes.data(), static_cast<int>(bytes.size()));
  QImageReader reader(&buffer, bytes.starts_with("\x89PNG") ? "png" : "jpeg");
  reader.setAutoDetectImageFormat(false);
  reader.setAutoTransform(true);
  const QSize size = reader.size();
  if (size.isEmpty() || qint64{size.width()} * size.height() > kMaxPixels) return {};
  const QImage image = reader.read();
  // Only the pixels: a photo's comments and place are nobody's business.
  const QImage pixels =
      image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  return QImage(pixels.constBits(), pixels.width(), pixels.height(), pixels.format()).copy();
}

QImage shrunk(const QImage& image, int width) {
  const QSize limit(width, width * kMaxHeightPerWidth);
  if (image.size().boundedTo(limit) == image.size()) return image;
  return image.scaled(image.size().scaled(limit, Qt::KeepAspectRatio).expandedTo({1, 1}),
                      Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

std::string readArt(std::string_view name) {
  const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "server-art";
  auto text = readFile(folder / name);
  if (!text) throw std::runtime_error("no drawing " + (folder / name).string());
  return std::move(*text);
}

std::string renderSvg(std::string_view svg, PixelSize size) {
  QSvgRenderer renderer(QByteArray(svg.data(), std::ssize(svg)));
  if (!renderer.isValid()) throw std::runtime_error("bad SVG: " + std::string(svg.substr(0, 200)));
  QImage image(size.width > 0 ? QSize(size.width, size.height) : renderer.defaultSize(),
               QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  renderer.render(&painter);
  painter.end();
  return toPng(image);
}

std::optional<PixelSize> pictureSize(std::string_view bytes) {
  const QImage image = decode(bytes);
  if (image.isNull()) return std::nullopt;
  return PixelSize{image.width(), image.height()};
}

std::optional<std::string> storePicture(const MediaStore& media, std::string_view bytes,
                                        PictureWidths widths) {
  const QImage image = decode(bytes);
  if (image.isNull()) return std::nullopt;
  const QImage large = shrunk(image, widths.large);
  const std::string suffix =
      "-w=" + std::to_string(large.width()) + "-h=" + std::to_string(large.height());
  const std::string path = media.put(toPng(shrunk(large, widths.normal)), suffix + "-normal.png");
  media.putAs(replaceAll(path.substr(path.rfind('/') + 1), "-normal.png", "-large.png"),
              toPng(large));
  return path;
}

std::optional<std::string> cutPicture(std::string_view bytes, const Cutout& cutout) {
  const QImage source = decode(bytes);
  if (source.isNull()) return std::nullopt;
  const QSize size(cutout.size.width, cutout.size.height);
  const QSize kept = size.scaled(source.size(), Qt::KeepAspectRatio).expandedTo({1, 1});
  const QSize spare = source.size() - kept;
  const QRect part({spare.width() / 2, qRound(spare.height() * cutout.anchor)}, kept);

  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(source.copy(part).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  painter.drawRoundedRect(image.rect(), cutout.cornerRadius, cutout.cornerRadius);
  painter.end();
  return toPng(image);
}

Lettering::Lettering() {
  if (!QCoreApplication::instance()) application_ = std::make_unique<QGuiApplication>(argc_, argv_);
}

Lettering::~Lettering() = default;

}  // namespace server
