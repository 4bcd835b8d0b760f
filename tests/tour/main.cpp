// voxiro-tour DIR [--gtest_filter=...]
#include <iostream>

#include <gmock/gmock.h>

#include "support/program.h"
#include "tour/tour.h"

namespace vx::test {
namespace {

// GoogleTest makes the fixtures, so the folder reaches them by the environment.
constexpr auto kFolderVariable = "VOXIRO_TOUR_FOLDER";

}  // namespace

void Tour::shot(TestApp& phone, const std::string& name, double wait) {
  phone.wait(wait);
  phone.screenshot(std::getenv(kFolderVariable) + ("/" + language() + "/" + name + ".png"));
}

INSTANTIATE_TEST_SUITE_P(, Tour, testing::Values("ja", "en"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace vx::test

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  if (argc == 2 && argv[1][0] != '-') {
    ::setenv(vx::test::kFolderVariable, argv[1], /*overwrite=*/1);
  } else if (!GTEST_FLAG_GET(list_tests)) {
    std::cerr << "usage: voxiro-tour DIR [--gtest_filter=PATTERN]\n";
    return 2;
  }
  return vx::test::runTests(argc, argv);
}
