// The server's time of day, and its form on the wire.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>

namespace server {

// Whole seconds since 1970, as the database keeps times.
using Time = std::int64_t;

class Clock {
 public:
  Time now() const { return nowMs() / 1000; }
  std::int64_t nowMs() const;

  // Lets a test pass time without waiting.
  void advance(std::chrono::milliseconds time) { offsetMs_ += time.count(); }

 private:
  std::atomic<std::int64_t> offsetMs_ = 0;
};

// "YYYY-MM-DD HH:MM:SS" in local time.
std::string formatDate(Time time);

// The local midnight at or before `time`.
Time startOfDay(Time time);

}  // namespace server
