// Digests and randomness.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vx {

// Lower-case hexadecimal digests.
std::string sha1(std::string_view bytes);
std::string sha256(std::string_view bytes);

// A version-4 UUID.
std::string newUuid();

inline constexpr std::string_view kLowerCaseAndDigits = "abcdefghijklmnopqrstuvwxyz0123456789";
std::string randomText(int count = 7, std::string_view alphabet = kLowerCaseAndDigits);

// Seeded dice for motions and placements, so that a test run can be repeated.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  // From `low` to `high`, both included.
  int between(int low, int high);

 private:
  std::uint64_t state_;
};

}  // namespace vx
