// Whole-number ids that cannot be mixed up with one another. 0 is "none".
#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace vx {

template <class Tag>
struct Id {
  std::int64_t value = 0;

  constexpr Id() = default;
  constexpr explicit Id(std::int64_t value) : value(value) {}

  constexpr explicit operator bool() const { return value != 0; }
  std::string text() const { return std::to_string(value); }
  auto operator<=>(const Id&) const = default;
};

}  // namespace vx
