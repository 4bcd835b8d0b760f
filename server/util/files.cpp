#include "server/util/files.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "server/util/crypto.h"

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
  // Two threads may write the same file at once.
  const auto partial = path.parent_path() / ("." + randomHex(8));
  std::ofstream file(partial, std::ios::binary);
  file << bytes;
  file.close();
  if (!file) throw std::runtime_error("cannot write " + path.string());
  std::filesystem::rename(partial, path);
}

}  // namespace server
