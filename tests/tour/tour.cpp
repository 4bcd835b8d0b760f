#include "tour/tour.h"

#include <cstdlib>
#include <iostream>

#include <gtest/gtest-spi.h>

#include "core/scene_library.h"
#include "support/havoc/aftermath.h"
#include "support/havoc/monkey.h"
#include "support/havoc/saboteur.h"

namespace vx::test {
namespace {

constexpr int kRandomStepsAfterALeg = 12;

std::shared_ptr<Saboteur> newSaboteur() {
  const char* seed = std::getenv(kTourSeedVariable);
  if (!seed) return nullptr;
  Dice dice(std::atoi(seed), testing::UnitTest::GetInstance()->current_test_info()->name());
  // Heavy damage ends a leg on its first screens; light damage lets it reach the last.
  return std::make_shared<Saboteur>(Saboteur::Plan{.seed = dice.between(1, 1'000'000'000),
                                                   .damagedOneIn = dice.among({2, 4, 8})});
}

}  // namespace

// With damaged replies a leg may well miss what it looks for. That only ends the leg.
struct Tour::Mishaps {
  testing::TestPartResultArray results;
  testing::ScopedFakeTestPartResultReporter reporter{&results};
};

Tour::Tour(std::vector<std::string> serverOptions)
    : Tour({.serverOptions = std::move(serverOptions), .language = GetParam()}, newSaboteur()) {}

Tour::Tour(JourneyOptions options, std::shared_ptr<Saboteur> saboteur)
    : Journey(saboteur ? saboteur->between(options) : options), saboteur_(saboteur) {}

Tour::~Tour() = default;

void Tour::SetUp() {
  if (saboteur_) mishaps_ = std::make_unique<Mishaps>();
}

void Tour::TearDown() {
  if (!saboteur_) return;
  std::cout << (mishaps_->results.size() > 0 ? "The leg went astray." : "The leg came through.")
            << std::endl;
  mishaps_.reset();
  for (const auto& phone : phones()) {
    phone->release();
    if (staged) phone->restart();
    Monkey monkey(*phone, saboteur_->plan.seed);
    for (int step = 0; step < kRandomStepsAfterALeg; ++step) monkey.step();
  }
  saboteur_->resting = true;
  for (const auto& phone : phones()) {
    EXPECT_TRUE(findsTheWayHome(*phone));
    EXPECT_TRUE(keptToItsFolder(*phone));
  }
}

void fromHome(TestApp& phone) {
  if (!phone.app().userInfoData.signedIn()) failTest("Signed out on the way.");
  phone.get<core::SceneLibrary>().goHome();
}

void Tour::shot(TestApp& phone, const std::string& name, double wait) {
  phone.wait(wait);
  // The pages of web views are drawn by the system; here their text stands in for them.
  const std::vector<Group> pages = phone.views().drawPages();
  if (saboteur_) {
    phone.stage().captureBounds(phone.stage().screen());
  } else {
    phone.screenshot(std::getenv(kTourFolderVariable) + ("/" + language() + "/" + name + ".png"));
  }
  for (const Group& page : pages) page.removeSelf();
}

INSTANTIATE_TEST_SUITE_P(, Tour, testing::Values("ja", "en"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace vx::test
