#include "platform/files.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ranges>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/json.h"

namespace vx {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t kLargestFile = 512 << 20;
constexpr std::string_view kUnfinishedPrefix = ".unfinished-";
constexpr auto kKeychain = "/keychain.json";

bool isSafeName(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.find('\0') != name.npos) return false;
  return std::ranges::none_of(std::views::split(name, '/'), [](const auto& range) {
    const std::string_view part(range.begin(), range.end());
    return part == "." || part == "..";
  });
}

bool makePrivateFolders(const fs::path& folder) {
  std::error_code error;
  if (fs::is_directory(folder, error)) return true;
  if (folder.has_relative_path()) makePrivateFolders(folder.parent_path());
  ::mkdir(folder.c_str(), S_IRWXU);
  return fs::is_directory(folder, error);
}

bool writeAll(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(file, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(written);
  }
  return true;
}

// What writeFile() left behind when the program was killed. A young one may be another run's.
void removeUnfinished(const fs::path& folder) {
  const auto old = fs::file_time_type::clock::now() - std::chrono::minutes(1);
  std::error_code error, ignored;
  for (fs::recursive_directory_iterator entry(folder, error), end; entry != end;
       entry.increment(error)) {
    const bool unfinished = entry->path().filename().string().starts_with(kUnfinishedPrefix);
    if (unfinished && entry->last_write_time(ignored) < old) fs::remove(entry->path(), ignored);
  }
}

std::string absolute(const std::string& path) {
  std::error_code error;
  return fs::absolute(path, error);
}

}  // namespace

std::optional<std::string> readFile(const std::string& path) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(path, error);
  if (error || size > kLargestFile) return std::nullopt;
  std::string bytes(size, '\0');
  std::ifstream file(path, std::ios::binary);
  if (!file.read(bytes.data(), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

bool writeFile(const std::string& path, std::string_view bytes) {
  std::string unfinished = fs::path(path).parent_path() / kUnfinishedPrefix += "XXXXXX";
  const int file = ::mkstemp(unfinished.data());
  if (file < 0) return false;
  const bool written = writeAll(file, bytes);
  if (::close(file) == 0 && written && ::rename(unfinished.c_str(), path.c_str()) == 0) return true;
  ::unlink(unfinished.c_str());
  return false;
}

Files::Files(std::string dataFolder, std::string resourceFolder)
    : dataFolder_(absolute(dataFolder)), resourceFolder_(absolute(resourceFolder)) {
  for (const char* name : {"/documents", "/temporary"}) {
    const std::string folder = dataFolder_ + name;
    if (makePrivateFolders(folder)) ::chmod(folder.c_str(), S_IRWXU);
    removeUnfinished(folder);
  }
}

std::string Files::base(Dir dir) const {
  if (dir == Dir::resource) return resourceFolder_;
  return dataFolder_ + (dir == Dir::documents ? "/documents" : "/temporary");
}

std::optional<std::string> Files::pathForFile(std::string_view name, Dir dir) const {
  if (!isSafeName(name)) return std::nullopt;
  return base(dir).append("/").append(name);
}

std::optional<std::string> Files::writablePath(std::string_view name, Dir dir) const {
  return dir == Dir::resource ? std::nullopt : pathForFile(name, dir);
}

std::optional<std::string> Files::readText(std::string_view name, Dir dir) const {
  const auto path = pathForFile(name, dir);
  return path ? readFile(*path) : std::nullopt;
}

bool Files::writeText(std::string_view name, std::string_view text, Dir dir) const {
  const auto path = writablePath(name, dir);
  return path && makePrivateFolders(fs::path(*path).parent_path()) && writeFile(*path, text);
}

bool Files::copyFile(std::string_view from, Dir fromDir, std::string_view to, Dir toDir) const {
  const auto path = pathForFile(from, fromDir);
  return path && importFile(*path, to, toDir);
}

bool Files::importFile(const std::string& absolutePath, std::string_view to, Dir toDir) const {
  const auto bytes = readFile(absolutePath);
  return bytes && writeText(to, *bytes, toDir);
}

bool Files::deleteDocument(std::string_view name, Dir dir) const {
  const auto path = writablePath(name, dir);
  std::error_code error;
  return path && fs::remove_all(*path, error) > 0 && !error;
}

bool Files::checkDocument(std::string_view name, Dir dir) const {
  const auto path = pathForFile(name, dir);
  std::error_code error;
  return path && fs::is_regular_file(*path, error);
}

bool Files::createDirectory(std::string_view name, Dir dir) const {
  const auto path = writablePath(name, dir);
  return path && makePrivateFolders(*path);
}

bool Files::existsDirectory(std::string_view name, Dir dir) const {
  const auto path = pathForFile(name, dir);
  std::error_code error;
  return path && fs::is_directory(*path, error);
}

std::vector<std::string> Files::list(std::string_view folder, Dir dir) const {
  std::vector<std::string> names;
  const auto path = folder.empty() ? base(dir) : pathForFile(folder, dir);
  if (!path) return names;
  std::error_code error;
  for (fs::directory_iterator entry(*path, error), end; entry != end; entry.increment(error)) {
    std::string name = entry->path().filename();
    if (entry->is_regular_file(error) && !name.starts_with(kUnfinishedPrefix)) {
      names.push_back(std::move(name));
    }
  }
  std::ranges::sort(names);
  return names;
}

std::optional<std::string> Files::getKeychainValue(std::string_view key) const {
  return Json::parse(readFile(dataFolder_ + kKeychain).value_or(""))[key].text();
}

bool Files::putKeychainValue(std::string_view key, std::string_view value) const {
  const std::string path = dataFolder_ + kKeychain;
  return writeFile(path, Json::parse(readFile(path).value_or("")).with(key, value).dump());
}

}  // namespace vx
