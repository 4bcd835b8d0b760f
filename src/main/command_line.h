// The program's options. They stand in for what a phone and the build configuration supply.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/qt/desktop.h"

namespace vx {

struct CommandLine {
  std::string serverUrl;  // empty: the default; never with a closing slash
  std::string link;
  qt::DesktopOptions desktop;
  bool help = false;
  std::string error;  // one line on the first bad option

  // `arguments` leaves out the program's name.
  static CommandLine parse(const std::vector<std::string_view>& arguments);
  static std::string_view usage();
};

}  // namespace vx
