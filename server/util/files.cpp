#include "server/util/files.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "server/util/crypto.h"

namespace server {
namespace {

constexpr auto kPrivateFolder = std::filesystem::perms::owner_all;
constexpr auto kPrivateFile =
    std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;

}  // namespace

std::optional<std::string> readFile(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

void writeFile(const std::filesystem::path& path, std::string_view bytes) {
  // Two threads may write the same file at once.
  const auto partial = path.parent_path() / ("." + randomHex(8));
  std::ofstream file(partial, std::ios::binary);
  file << bytes;
  file.close();
  if (!file) throw std::runtime_error("cannot write " + path.string());
  std::filesystem::permissions(partial, kPrivateFile);
  std::filesystem::rename(partial, path);
}

const std::filesystem::path& makePrivate(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  fs::create_directories(folder);
  fs::permissions(folder, kPrivateFolder);
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_symlink()) continue;
    if (entry.is_directory()) fs::permissions(entry.path(), kPrivateFolder);
    if (entry.is_regular_file()) fs::permissions(entry.path(), kPrivateFile);
  }
  return folder;
}

}  // namespace server
