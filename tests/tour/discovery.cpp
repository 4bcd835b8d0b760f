// Tags and their timelines.
#include "tour/tour.h"

namespace vx::test {
namespace {

TEST_P(Tour, TagTimeline) {
  Phone& phone = newUser(say("はなこ", "Hannah"));
  phone.openLink(std::string("voxiro://open?page=tag&status=") + say("おでかけ", "hello"));
  shot("tag-timeline", 2500);
  phone.drag({320, 900}, {0, -700});
  shot("tag-timeline-reading", 1500);
  phone.back();
  settle();
  phone.openLink("voxiro://open?page=tag&status=nothing-here-yet");
  shot("tag-timeline-empty", 1500);
}

}  // namespace
}  // namespace vx::test
