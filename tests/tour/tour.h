// The tour walks the app as a user would and saves each screen. A leg is a TEST_P(Tour, Name),
// which runs once in each language, on a server of its own.
#pragma once

#include "support/journey.h"

namespace vx::test {

class Tour : public testing::TestWithParam<const char*>, public Journey {
 protected:
  explicit Tour(std::vector<std::string> serverOptions = {})
      : Journey({.serverOptions = std::move(serverOptions), .language = GetParam()}) {}

  std::string language() const { return GetParam(); }
  // Words that the user types, in the language of this run.
  std::string say(const char* japanese, const char* english) const {
    return language() == "ja" ? japanese : english;
  }

  // Lets `wait` ms pass and saves a screen, by default the first phone's, as <language>/<name>.png.
  void shot(const std::string& name, double wait = kMotionsEnd) { shot(firstPhone(), name, wait); }
  void shot(TestApp& phone, const std::string& name, double wait = kMotionsEnd);

 private:
  static constexpr double kMotionsEnd = 600;
};

}  // namespace vx::test
