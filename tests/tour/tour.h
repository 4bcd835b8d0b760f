// The tour walks the app as a user would and saves each screen. A leg is a TEST_P(Tour, Name),
// which runs once in each language, on a server of its own.
#pragma once

#include "support/journey.h"

namespace vx::test {

// GoogleTest makes the fixtures, so the command line reaches them by the environment.
inline constexpr auto kTourFolderVariable = "VOXIRO_TOUR_FOLDER";
inline constexpr auto kTourSeedVariable = "VOXIRO_TOUR_SEED";

class Saboteur;

// Before a leg opens a page by hand, as a link does: from home, and only while someone is signed
// in. A damaged reply may have signed the user out, and then the leg ends here.
void fromHome(TestApp& phone);

class Tour : public testing::TestWithParam<const char*>, public Journey {
 protected:
  explicit Tour(std::vector<std::string> serverOptions = {});
  ~Tour() override;

  void SetUp() override;
  void TearDown() override;

  std::string language() const { return GetParam(); }
  // Words that the user types, in the language of this run.
  std::string say(const char* japanese, const char* english) const {
    return language() == "ja" ? japanese : english;
  }

  // Lets `wait` ms pass and saves a screen, by default the first phone's, as <language>/<name>.png.
  void shot(const std::string& name, double wait = kMotionsEnd) { shot(firstPhone(), name, wait); }
  void shot(TestApp& phone, const std::string& name, double wait = kMotionsEnd);

  // Set by a leg that puts up a screen by hand, from which no button leads home.
  bool staged = false;

 private:
  static constexpr double kMotionsEnd = 600;

  Tour(JourneyOptions options, std::shared_ptr<Saboteur> saboteur);

  std::shared_ptr<Saboteur> saboteur_;  // only with --damage
  struct Mishaps;
  std::unique_ptr<Mishaps> mishaps_;
};

}  // namespace vx::test
