// Seeded choices, so that a run which found a fault can be repeated.
#pragma once

#include <initializer_list>
#include <iterator>
#include <string>

#include "platform/crypto.h"

namespace vx::test {

class Dice : public Random {
 public:
  // Each occasion has dice of its own, so a poll that comes a little sooner shifts nothing else.
  Dice(int seed, const std::string& occasion)
      : Random(std::stoull(sha1(std::to_string(seed) + occasion).substr(0, 16), nullptr, 16)) {}

  bool oneIn(int count) { return between(1, count) == 1; }
  std::size_t below(std::size_t count) { return between(0, static_cast<int>(count) - 1); }

  template <class Range>
  auto among(const Range& choices) {
    return *std::next(std::begin(choices), below(std::size(choices)));
  }
  template <class T>
  T among(std::initializer_list<T> choices) {
    return among<std::initializer_list<T>>(choices);
  }
};

}  // namespace vx::test
