#include "support/folders.h"

#include <cstdlib>
#include <filesystem>

#include "platform/files.h"
#include "support/fail.h"

namespace vx::test {

std::string programFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

TempFolder::TempFolder() : path_(std::filesystem::temp_directory_path() / "voxiro-test-XXXXXX") {
  if (!::mkdtemp(path_.data())) failTest("Cannot make " + path_);
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string TempFolder::write(const std::string& name, std::string_view bytes) const {
  const std::string file = path_ + "/" + name;
  if (!writeFile(file, bytes)) failTest("Cannot write " + file);
  return file;
}

}  // namespace vx::test
