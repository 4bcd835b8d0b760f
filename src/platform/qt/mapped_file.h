// A file mapped rather than read: its bytes stay in the system's cache of files, which can let
// them go and read them again, and take none of this program's own memory until they are looked
// at. The app writes a file whole and renames it over the old one, so a file that is mapped never
// changes under its reader; one that is deleted stays readable while it is mapped.
#pragma once

#include <QByteArray>
#include <cstddef>
#include <memory>
#include <string>

namespace vx::qt {

class MappedFile {
 public:
  // Null for a missing or empty file, or anything but a plain file.
  static std::shared_ptr<const MappedFile> open(const std::string& path);

  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;
  ~MappedFile();

  // The bytes themselves, valid while this lives.
  QByteArray bytes() const;
  std::size_t size() const { return size_; }
  // The pages that were read go back to the cache of files, and are read again when next needed.
  void letGo() const;

 private:
  MappedFile(void* start, std::size_t size) : start_(start), size_(size) {}

  void* start_;
  std::size_t size_;
};

}  // namespace vx::qt
