// Ends the running test from inside a helper.
#pragma once

#include <source_location>
#include <string>

namespace vx::test {

using Here = std::source_location;

[[noreturn]] void failTest(const std::string& message, Here where = Here::current());

}  // namespace vx::test
