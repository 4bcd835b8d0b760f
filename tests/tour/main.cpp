#include <iostream>

#include <gmock/gmock.h>

#include "support/program.h"
#include "tour/tour.h"

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  if (argc == 2 && argv[1][0] != '-') {
    ::setenv(vx::test::kTourFolderVariable, argv[1], /*overwrite=*/1);
  } else if (argc == 3 && argv[1] == std::string_view("--damage")) {
    ::setenv(vx::test::kTourSeedVariable, argv[2], /*overwrite=*/1);
  } else if (!GTEST_FLAG_GET(list_tests)) {
    std::cerr << "usage: voxiro-tour (DIR | --damage SEED) [--gtest_filter=PATTERN]\n";
    return 2;
  }
  return vx::test::runTests(argc, argv);
}
