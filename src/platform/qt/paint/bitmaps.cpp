#include "platform/qt/paint/bitmaps.h"

#include <QBuffer>
#include <QImageReader>

#include "platform/qt/mapped_file.h"

namespace vx::qt {
namespace {

constexpr std::size_t kMaxFileBytes = 64 << 20;
constexpr int kMaxSide = 16384;
constexpr qint64 kMaxPixels = 50'000'000;
constexpr int kMaxDecodedMebibytes = 256;
// Decoding more than this would be felt in a frame.
constexpr qint64 kSlowPixels = 400 * 400;

qint64 areaOf(QSize size) { return qint64{size.width()} * size.height(); }

// Only these decoders ever see a download. Null for anything else, and for a PNG cut short.
const char* formatOf(const QByteArray& bytes) {
  if (bytes.startsWith("\x89PNG")) return bytes.lastIndexOf("IEND") > 0 ? "png" : nullptr;
  if (bytes.startsWith("\xff\xd8\xff")) return "jpeg";
  if (bytes.startsWith("GIF8")) return "gif";
  if (bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WEBP") return "webp";
  return nullptr;
}

QImage resized(QImage image, QSize pixels) {
  if (image.isNull()) return image;
  image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                          : QImage::Format_RGB32);
  return image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

class Decoder {
 public:
  explicit Decoder(const QByteArray& bytes) : reader_(&buffer_, formatOf(bytes)) {
    buffer_.setData(bytes);
    reader_.setAutoDetectImageFormat(false);
    reader_.setAutoTransform(true);
  }

  QSize size() const { return turned(reader_.size()); }

  QImage read(QSize pixels) {
    // A JPEG can skip the detail that would be scaled away.
    if (reader_.format() == "jpeg" && areaOf(pixels) < areaOf(size())) {
      reader_.setScaledSize(turned(pixels));
    }
    return resized(reader_.read(), pixels);
  }

 private:
  // Cameras store a photo as the sensor saw it, with a note on which way is up.
  QSize turned(QSize size) const {
    const bool sideways = reader_.transformation() & QImageIOHandler::TransformationRotate90;
    return sideways ? size.transposed() : size;
  }

  QBuffer buffer_;
  QImageReader reader_;
};

class FileBitmap : public QtBitmap {
 public:
  FileBitmap(std::shared_ptr<const MappedFile> file, QSize size, std::uint64_t id,
             std::shared_ptr<std::atomic<std::size_t>> decodes)
      : file_(std::move(file)), size_(size), id_(id), decodes_(std::move(decodes)) {}

  Size size() const override { return Size(size_.width(), size_.height()); }
  std::uint64_t id() const override { return id_; }
  bool isSlow() const override { return areaOf(size_) > kSlowPixels; }
  std::int64_t pixelsToDecode() const override { return areaOf(size_); }
  QImage scaled(QSize pixels) const override {
    ++*decodes_;
    QImage image = Decoder(file_->bytes()).read(pixels);
    file_->letGo();
    return image;
  }

 private:
  std::shared_ptr<const MappedFile> file_;
  QSize size_;
  std::uint64_t id_;
  std::shared_ptr<std::atomic<std::size_t>> decodes_;
};

class CapturedBitmap : public QtBitmap {
 public:
  CapturedBitmap(QImage image, Size size, std::uint64_t id)
      : image_(std::move(image)), size_(size), id_(id) {}

  Size size() const override { return size_; }
  std::uint64_t id() const override { return id_; }
  QSize naturalPixels() const override { return image_.size(); }
  QImage scaled(QSize pixels) const override { return resized(image_, pixels); }

 private:
  QImage image_;
  Size size_;
  std::uint64_t id_;
};

class FrameBitmap : public CapturedBitmap {
 public:
  using CapturedBitmap::CapturedBitmap;
  bool isFleeting() const override { return true; }
};

}  // namespace

ImageFiles::ImageFiles() { QImageReader::setAllocationLimit(kMaxDecodedMebibytes); }

std::shared_ptr<const QtBitmap> ImageFiles::load(const std::string& path) {
  const auto file = MappedFile::open(path);
  if (!file || file->size() > kMaxFileBytes) return nullptr;
  const QByteArray bytes = file->bytes();
  if (!formatOf(bytes)) return nullptr;

  if (open_.size() > sweepAt_) {
    std::erase_if(open_, [](const auto& entry) { return entry.second.expired(); });
    sweepAt_ = 2 * open_.size();
  }
  const std::uint64_t id = qHash(bytes, 0);
  if (auto shared = open_[id].lock()) return shared;

  const QSize size = Decoder(bytes).size();
  file->letGo();
  if (size.isEmpty() || std::max(size.width(), size.height()) > kMaxSide) return nullptr;
  if (areaOf(size) > kMaxPixels) return nullptr;
  auto bitmap = std::make_shared<FileBitmap>(file, size, id, decodes_);
  open_[id] = bitmap;
  return bitmap;
}

std::shared_ptr<const QtBitmap> capturedBitmap(QImage image, Size size, std::uint64_t id) {
  return std::make_shared<CapturedBitmap>(std::move(image), size, id);
}

std::shared_ptr<const QtBitmap> frameBitmap(QImage image, Size size, std::uint64_t id) {
  return std::make_shared<FrameBitmap>(std::move(image), size, id);
}

}  // namespace vx::qt
