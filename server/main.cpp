// voxiro-server --routes
// voxiro-server [--port N] [--data DIR] [--timed-space SECONDS] [--twitter-consumer KEY:SECRET]
//               [--profile-faults MODE]
//               [--ads plugins|web] [--speech-seconds SECONDS]
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string_view>
#include <vector>

#include "server/endpoints/groups.h"
#include "server/media/speech.h"
#include "server/server.h"

namespace {

constexpr int kDefaultPort = 8640;
constexpr int kLastPort = 65535;
constexpr int kSecondsPerDay = 86400;
constexpr int kLongestSpeech = 600;

std::filesystem::path defaultDataFolder() {
  using std::filesystem::path;
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) {
    return path(data) / "voxiro-server";
  }
  const char* home = std::getenv("HOME");
  return path(home ? home : ".") / ".local/share/voxiro-server";
}

std::optional<server::ProfileFault> profileFault(std::string_view mode) {
  using server::ProfileFault;
  if (mode == "late") return ProfileFault::late;
  if (mode == "fail") return ProfileFault::fail;
  if (mode == "no-url") return ProfileFault::noUrl;
  return std::nullopt;
}

struct CommandLine {
  server::Server::Options server;
  server::Settings settings;
};

std::optional<CommandLine> parse(const std::vector<std::string_view>& arguments) {
  if (arguments.size() % 2 != 0) return std::nullopt;
  CommandLine options{.server = {.data = defaultDataFolder(), .port = kDefaultPort}};
  for (std::size_t i = 0; i < arguments.size(); i += 2) {
    const auto number = server::parseInteger(arguments[i + 1]).value_or(-1);
    if (arguments[i] == "--data") {
      options.server.data = arguments[i + 1];
    } else if (arguments[i] == "--port" && number >= 0 && number <= kLastPort) {
      options.server.port = static_cast<int>(number);
    } else if (arguments[i] == "--timed-space" && number > 0 && number <= kSecondsPerDay) {
      options.settings.timedSpaceLength = std::chrono::seconds(number);
    } else if (arguments[i] == "--profile-faults") {
      const auto fault = profileFault(arguments[i + 1]);
      if (!fault) return std::nullopt;
      options.settings.profileFault = *fault;
    } else if (arguments[i] == "--twitter-consumer") {
      // KEY:SECRET of the one app that the Twitter stand-in accepts.
      const std::string_view pair = arguments[i + 1];
      const auto colon = pair.find(':');
      if (colon == std::string_view::npos || colon == 0) return std::nullopt;
      options.settings.twitterConsumer = {std::string(pair.substr(0, colon)),
                                          std::string(pair.substr(colon + 1))};
    } else if (arguments[i] == "--speech-seconds" && number > 0 && number <= kLongestSpeech) {
      // How long the synthesiser may take for one text before it is tried again, once, with twice
      // as long: a slow machine's first start needs more than the 20 s of the default.
      server::setSpeechTimeLimit(std::chrono::seconds(number));
    } else if (arguments[i] == "--ads" &&
               (arguments[i + 1] == "web" || arguments[i + 1] == "plugins")) {
      options.settings.webVideo = arguments[i + 1] == "web";
    } else {
      return std::nullopt;
    }
  }
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  // For the fuzz in tools/: what it can call.
  if (argc == 2 && std::string_view(argv[1]) == "--routes") {
    for (const std::string& route : server::makeApi({}).routes()) std::cout << route << '\n';
    return 0;
  }
  const auto options = parse({argv + 1, argv + argc});
  if (!options) {
    std::cerr << "usage: voxiro-server [--port N] [--data DIR] [--timed-space SECONDS]"
                 " [--twitter-consumer KEY:SECRET] [--profile-faults late|fail|no-url]"
                 " [--ads plugins|web] [--speech-seconds SECONDS]\n";
    return 2;
  }

  // Blocked before any thread starts, so that only the wait below receives them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&stopSignals, signal);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  try {
    const server::Server server(server::makeApi(options->settings), options->server);
    std::cout << "listening on http://127.0.0.1:" << server.port() << std::endl;
    int signal = 0;
    sigwait(&stopSignals, &signal);
  } catch (const std::exception& error) {
    std::cerr << "voxiro-server: " << error.what() << '\n';
    return 1;
  }
}
