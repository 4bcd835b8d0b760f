#include "platform/qt/mapped_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vx::qt {

std::shared_ptr<const MappedFile> MappedFile::open(const std::string& path) {
  const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) return nullptr;
  struct stat status {};
  void* start = MAP_FAILED;
  if (::fstat(file, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0) {
    start = ::mmap(nullptr, status.st_size, PROT_READ, MAP_PRIVATE, file, 0);
  }
  ::close(file);
  if (start == MAP_FAILED) return nullptr;
  return std::shared_ptr<const MappedFile>(new MappedFile(start, status.st_size));
}

MappedFile::~MappedFile() { ::munmap(start_, size_); }

QByteArray MappedFile::bytes() const {
  return QByteArray::fromRawData(static_cast<const char*>(start_), qsizetype(size_));
}

void MappedFile::letGo() const { ::madvise(start_, size_, MADV_DONTNEED); }

}  // namespace vx::qt
