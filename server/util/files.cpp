#include "server/util/files.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace server {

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
  const auto partial = path.parent_path() / ("." + path.filename().string());
  std::ofstream file(partial, std::ios::binary);
  file << bytes;
  file.close();
  if (!file) throw std::runtime_error("cannot write " + path.string());
  std::filesystem::rename(partial, path);
}

}  // namespace server
