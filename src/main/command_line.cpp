#include "main/command_line.h"

#include <algorithm>
#include <filesystem>

namespace vx {
namespace {

constexpr std::string_view kUsage = R"(Usage: voxiro [options] [link]

  --server URL     the server to use (default http://127.0.0.1:8640)
  --data DIR       holds documents/ and temporary/ (default: voxiro in the XDG data folder)
  --lang ja|en     the language (default: the locale's)
  --platform NAME  android (default), ios or simulator: the phone to behave as
  --mic FILE       record from this sound file instead of the microphone
  --help           show this text
  link             a deep link to open at start

The mouse is the finger, the wheel scrolls, Escape goes back and Ctrl-drag pinches.
)";

std::string absolute(std::string_view path) {
  return std::filesystem::absolute(path).lexically_normal();
}

// `take` stores the value, which is never empty, and answers whether it is what is `expected`.
struct Option {
  std::string_view name;
  std::string_view expected;
  bool (*take)(CommandLine& line, std::string_view value);
};

constexpr Option kOptions[] = {
    {"--server", "an http or https address",
     [](CommandLine& line, std::string_view value) {
       line.serverUrl = value.substr(0, value.find_last_not_of('/') + 1);
       return isWebAddress(line.serverUrl);
     }},
    {"--data", "a folder",
     [](CommandLine& line, std::string_view value) {
       line.desktop.dataFolder = absolute(value);
       std::error_code ignored;
       const auto status = std::filesystem::status(value, ignored);
       return !exists(status) || is_directory(status);
     }},
    {"--lang", "ja or en",
     [](CommandLine& line, std::string_view value) {
       line.desktop.language = value;
       return value == "ja" || value == "en";
     }},
    {"--platform", "android, ios or simulator",
     [](CommandLine& line, std::string_view value) {
       if (value == "ios")
         line.desktop.platform = PlatformKind::ios;
       else if (value == "simulator")
         line.desktop.platform = PlatformKind::simulator;
       else if (value == "android")
         line.desktop.platform = PlatformKind::android;
       else
         return false;
       return true;
     }},
    {"--mic", "a sound file",
     [](CommandLine& line, std::string_view value) {
       line.desktop.microphoneFile = absolute(value);
       std::error_code ignored;
       return std::filesystem::is_regular_file(value, ignored);
     }},
};

CommandLine failure(std::string error) { return {.error = std::move(error)}; }
std::string inQuotes(std::string_view text) { return "'" + std::string(text) + "'"; }

}  // namespace

CommandLine CommandLine::parse(const std::vector<std::string_view>& arguments) {
  CommandLine line;
  for (auto next = arguments.begin(); next != arguments.end();) {
    const std::string_view argument = *next++;
    if (argument == "--help" || argument == "-h") return {.help = true};
    if (!argument.starts_with('-')) {
      if (!line.link.empty()) return failure("only one link can be opened: " + inQuotes(argument));
      line.link = argument;
      continue;
    }

    const std::string_view name = argument.substr(0, argument.find('='));
    const Option* option = std::ranges::find(kOptions, name, &Option::name);
    if (option == std::end(kOptions)) return failure("unknown option " + inQuotes(name));
    std::string_view value;
    if (name != argument) {
      value = argument.substr(name.size() + 1);
    } else if (next != arguments.end() && !next->starts_with("--")) {
      value = *next++;
    }
    const std::string need = std::string(name) + " needs " + std::string(option->expected);
    if (value.empty()) return failure(need);
    if (!option->take(line, value)) return failure(need + ", not " + inQuotes(value));
  }
  return line;
}

std::string_view CommandLine::usage() { return kUsage; }

}  // namespace vx
