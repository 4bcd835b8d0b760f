// The app's three folders. Names are relative and may hold sub-folders; a name that is empty,
// absolute or has a "." or ".." part is refused, so none can leave its base folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vx {

enum class Dir { documents, temporary, resource };

// For the platform's own work on absolute paths. Only regular files of a sane size are read; a
// write is atomic and readable only by the owner.
std::optional<std::string> readFile(const std::string& path);
bool writeFile(const std::string& path, std::string_view bytes);

class Files {
 public:
  // Makes "documents" and "temporary" in `dataFolder`, private to their owner.
  Files(std::string dataFolder, std::string resourceFolder);

  // The absolute path, whether or not the file exists; nothing for a refused name.
  std::optional<std::string> pathForFile(std::string_view name, Dir dir = Dir::documents) const;

  std::optional<std::string> readText(std::string_view name, Dir dir = Dir::documents) const;
  // Atomic and readable only by the owner. Makes missing folders. Binary-safe.
  bool writeText(std::string_view name, std::string_view text, Dir dir = Dir::documents) const;
  bool copyFile(std::string_view from, Dir fromDir, std::string_view to, Dir toDir) const;
  // Copies in a file that the user picked.
  bool importFile(const std::string& absolutePath, std::string_view to, Dir toDir) const;
  // Removes a file, or a folder with all in it.
  bool deleteDocument(std::string_view name, Dir dir = Dir::documents) const;
  bool checkDocument(std::string_view name, Dir dir = Dir::documents) const;  // is it a file?

  bool createDirectory(std::string_view name, Dir dir = Dir::documents) const;
  bool existsDirectory(std::string_view name, Dir dir = Dir::documents) const;
  // The sorted names of the files (not folders) directly in `folder`; "" is the base itself.
  std::vector<std::string> list(std::string_view folder, Dir dir = Dir::documents) const;

  // A small secret store beside the two folders.
  std::optional<std::string> getKeychainValue(std::string_view key) const;
  bool putKeychainValue(std::string_view key, std::string_view value) const;

 private:
  std::string base(Dir dir) const;
  std::optional<std::string> writablePath(std::string_view name, Dir dir) const;

  std::string dataFolder_;
  std::string resourceFolder_;
};

}  // namespace vx
