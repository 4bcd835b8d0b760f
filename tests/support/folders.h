// The folders that tests work in.
#pragma once

#include <string>
#include <string_view>

namespace vx::test {

// Where the test programs, the local server and the assets are.
std::string programFolder();

// A new folder that goes, with all in it, when this does.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const std::string& path() const { return path_; }
  // Answers the new file's absolute path.
  std::string write(const std::string& name, std::string_view bytes) const;

 private:
  std::string path_;
};

}  // namespace vx::test
