#include "platform/log.h"

#include <cstdio>
#include <exception>
#include <string>

namespace vx {

Log::Log()
    : sink_([](Level level, std::string_view line) {
        std::fprintf(stderr, "%s%.*s\n", level == Level::error ? "error: " : "",
                     static_cast<int>(line.size()), line.data());
      }) {}

void Log::guarded(const Action& turn) const {
  try {
    turn();
  } catch (const std::exception& exception) {
    error(std::string("an exception reached the event loop: ") + exception.what());
  }
}

}  // namespace vx
