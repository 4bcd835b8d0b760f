// The bitmaps that are made of pixels: picture files and captures.
#pragma once

#include <QByteArray>
#include <atomic>
#include <map>
#include <string>

#include "platform/qt/paint/drawable.h"

namespace vx::qt {

// Opens PNG, JPEG, GIF and WebP files. A bitmap maps its file, which equal files share, and
// decodes it only when it is painted.
class ImageFiles {
 public:
  ImageFiles();
  // Null for a file that is missing, broken or absurdly large.
  std::shared_ptr<const QtBitmap> load(const std::string& path);
  // How many times the files' pixels have been decoded so far, on any thread.
  std::size_t decodes() const { return *decodes_; }

 private:
  std::map<std::uint64_t, std::weak_ptr<const QtBitmap>> open_;  // by the hash of the bytes
  std::size_t sweepAt_ = 0;
  // The bitmaps may outlive this.
  std::shared_ptr<std::atomic<std::size_t>> decodes_ = std::make_shared<std::atomic<std::size_t>>();
};

std::shared_ptr<const QtBitmap> capturedBitmap(QImage image, Size size, std::uint64_t id);
// A frame of a video, which is fleeting.
std::shared_ptr<const QtBitmap> frameBitmap(QImage image, Size size, std::uint64_t id);

}  // namespace vx::qt
