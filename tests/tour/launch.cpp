#include "tour/tour.h"

namespace vx::test {

TEST_P(Tour, Launch) {
  newUser(say("はなこ", "Hannah"));
  shot("launch");
}

}  // namespace vx::test
