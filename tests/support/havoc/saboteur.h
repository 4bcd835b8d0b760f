// Stands between the apps of a journey and their server, and delays, reorders and damages replies.
// It prints each damage, so the lines above a crash tell what led to it.
#pragma once

#include <map>
#include <memory>

#include "support/journey.h"

namespace vx::test {

class Saboteur : public std::enable_shared_from_this<Saboteur> {
 public:
  struct Plan {
    int seed = 0;
    int damagedOneIn = 0;  // 0: none
    int lateOneIn = 0;
  };

  explicit Saboteur(Plan plan) : plan(plan) {}

  // The options of a journey whose replies all come this way.
  JourneyOptions between(JourneyOptions options);

  const Plan plan;
  bool resting = false;

 private:
  class Client;

  std::map<std::string, int> requests_;  // so far, by path
};

}  // namespace vx::test
