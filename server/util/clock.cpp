#include "server/util/clock.h"

#include <ctime>

namespace server {
namespace {

std::tm localTime(std::time_t time) {
  std::tm parts{};
  localtime_r(&time, &parts);
  return parts;
}

}  // namespace

std::int64_t Clock::nowMs() const {
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count() + offsetMs_;
}

std::string formatDate(Time time) {
  const std::tm parts = localTime(time);
  char text[32];
  return {text, std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts)};
}

Time startOfDay(Time time) {
  std::tm parts = localTime(time);
  parts.tm_hour = parts.tm_min = parts.tm_sec = 0;
  parts.tm_isdst = -1;
  return std::mktime(&parts);
}

}  // namespace server
