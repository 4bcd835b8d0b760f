#include <gmock/gmock.h>

#include "support/program.h"

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  return vx::test::runTests(argc, argv);
}
