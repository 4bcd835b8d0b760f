// The program's log. An error is a defect of ours (a missing picture, an escaped exception) and
// fails any test that meets it; bad input and network trouble are only debug lines.
#pragma once

#include <string_view>

#include "platform/lifetime.h"

namespace vx {

class Log {
 public:
  enum class Level { debug, error };
  using Sink = std::function<void(Level, std::string_view)>;

  // Writes to the standard error stream.
  Log();
  explicit Log(Sink sink) : sink_(std::move(sink)) {}

  void debug(std::string_view line) const { sink_(Level::debug, line); }
  void error(std::string_view line) const { sink_(Level::error, line); }

  // Runs one turn of the event loop; an exception is logged and goes no further.
  void guarded(const Action& turn) const;

 private:
  Sink sink_;
};

}  // namespace vx
