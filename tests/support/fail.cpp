#include "support/fail.h"

#include <gtest/gtest.h>

namespace vx::test {

void failTest(const std::string& message, Here where) {
  const int line = static_cast<int>(where.line());
  // A fatal failure: one raised while the fixture is made keeps GoogleTest from running the test
  // on the object that was never made.
  [&] { GTEST_FAIL_AT(where.file_name(), line) << message; }();
  // GoogleTest takes this exception for a failure that is already reported.
  throw testing::AssertionException(testing::TestPartResult(
      testing::TestPartResult::kFatalFailure, where.file_name(), line, message.c_str()));
}

}  // namespace vx::test
