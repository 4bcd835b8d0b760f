// The files that the server hands out by GET. The database names one by its path, "/media/NAME",
// and `Call::url` makes that a URL, so a data folder works on any port.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace server {

// Safe to use from any thread.
class MediaStore {
 public:
  explicit MediaStore(std::filesystem::path folder);

  // Stores the bytes under a new name that ends in `suffix` (".png"), and returns the path.
  std::string put(std::string_view bytes, std::string_view suffix) const;

  // The same under a name of the caller's. The app caches by name, so one name must always mean
  // the same content.
  std::string putAs(std::string_view name, std::string_view bytes) const;

  std::optional<std::string> read(std::string_view path) const;

  static std::string pathOf(std::string_view name);
  // The media path in a URL of this server, whatever port it had; "" when there is none.
  static std::string pathIn(std::string_view url);
  static std::string contentType(std::string_view path);

 private:
  std::filesystem::path folder_;
};

}  // namespace server
