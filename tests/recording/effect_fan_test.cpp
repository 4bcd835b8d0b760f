// The fan of choices around a held record button.
#include "recording/effect_fan.h"

#include "support/test_app.h"

namespace vx::test {
namespace {

using namespace recording;

struct Fan : AppTest {
  Fan() { signIn(); }
};

// Wherever the button stands, every choice that the fan offers opens on the screen, cancel
// among them.
TEST_F(Fan, EveryChoiceOpensOnTheScreenWhereverTheButtonStands) {
  const HostPage page{.name = "tweet", .place = Place::openspace};
  for (const Point origin : {Point{20, app().H - 162}, Point{W - 167, app().H - 162}}) {
    SCOPED_TRACE(origin.x);
    const Group layer = stage().overlay().newGroup();
    auto fan = std::make_unique<EffectFan>(app(), layer, page, origin, origin);
    wait(400);
    for (const char* icon : {"voice_filter_kobito", "voice_filter_giant", "voice_filter_robot",
                             "voice_filter_echo", "voice_filter_cancel", "recordSetting"}) {
      const Rect bounds = find(std::string("recIcon/") + icon + ".png").contentBounds();
      EXPECT_GE(bounds.x, 0) << icon;
      EXPECT_LE(bounds.right(), W) << icon;
    }
    fan.reset();
    layer.removeSelf();
    settle();
  }
}

}  // namespace
}  // namespace vx::test
