#include "server/media/media_store.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <utility>

#include "server/util/crypto.h"
#include "server/util/files.h"

namespace server {
namespace {

constexpr std::string_view kPrefix = "/media/";
constexpr std::size_t kNameBytes = 12;

bool isPlainName(std::string_view name) {
  const auto isPlain = [](unsigned char c) {
    return std::isalnum(c) || c == '-' || c == '_' || c == '=' || c == '.';
  };
  return !name.empty() && name.front() != '.' && std::ranges::all_of(name, isPlain);
}

}  // namespace

MediaStore::MediaStore(std::filesystem::path folder) : folder_(std::move(folder)) {
  makePrivate(folder_);
}

std::string MediaStore::put(std::string_view bytes, std::string_view suffix) const {
  return putAs(randomHex(kNameBytes).append(suffix), bytes);
}

std::string MediaStore::putAs(std::string_view name, std::string_view bytes) const {
  if (!isPlainName(name)) throw std::logic_error("bad media name " + std::string(name));
  writeFile(folder_ / name, bytes);
  return pathOf(name);
}

std::optional<std::string> MediaStore::read(std::string_view path) const {
  if (!path.starts_with(kPrefix)) return std::nullopt;
  const std::string_view name = path.substr(kPrefix.size());
  return isPlainName(name) ? readFile(folder_ / name) : std::nullopt;
}

std::string MediaStore::pathOf(std::string_view name) { return std::string(kPrefix).append(name); }

std::string MediaStore::pathIn(std::string_view url) {
  const auto at = url.rfind(kPrefix);
  return at == url.npos ? "" : std::string(url.substr(at));
}

std::string MediaStore::contentType(std::string_view path) {
  if (path.ends_with(".png")) return "image/png";
  if (path.ends_with(".jpg")) return "image/jpeg";
  if (path.ends_with(".m4a")) return "audio/mp4";
  return "application/octet-stream";
}

}  // namespace server
