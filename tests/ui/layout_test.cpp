#include "contracts/notifications.h"
#include "support/test_app.h"
#include "ui/layout/remote_layout.h"
#include "ui/resource_maneger.h"

namespace vx::test {
namespace {

struct Layouts : AppTest {
  Layouts() { signIn(); }

  ui::ResourceManeger& layouts() { return get<ui::ResourceManeger>(); }
  bool holdsNotices() { return static_cast<bool>(get<contracts::Notifications>().stop); }

  // A layout of one text, "Go", with this action.
  static std::string button(const std::string& action) {
    return R"([{"type":"text","text":"Go","x":100,"y":300,"width":200,"height":80,"action":)" +
           action + "}]";
  }

  Group page = stage().sceneLayer().newGroup();
};

TEST_F(Layouts, WhatIsNoLayoutIsReportedAndBadElementsAreSkipped) {
  for (const char* text : {"", "{}", "[1,", "null"}) {
    EXPECT_FALSE(layouts().embed(page, text));
    EXPECT_FALSE(layouts().popup(text));
  }
  int shown = 0;
  layouts().embed(page, R"([7, {"type":"unknown"}, {"type":"player","width":1e300},
    {"type":"image","image":"http://server.test/never.png"},
    {"type":"image","image":"local://Images/none.png"},
    {"type":"text","text":"Still here","size":-4,"y":100}])",
                  [&] { ++shown; });
  waitFor("Still here");
  http().last("/never.png").fail();
  settle();
  EXPECT_EQ(shown, 1);
  EXPECT_FALSE(holdsNotices());
}

TEST_F(Layouts, APopupHoldsTheNoticesUntilItIsClosed) {
  layouts().popup(button(R"({"type":"close"})"));
  waitFor("Go");
  EXPECT_TRUE(holdsNotices());
  tap("Go");
  waitUntilGone("Go");
  EXPECT_FALSE(holdsNotices());
}

TEST_F(Layouts, ActionsCannotLeadWhereTheyShouldNot) {
  for (const char* action :
       {R"({"type":"scene","page":"nowhere"})", R"({"type":"url","url":"file:///etc/passwd"})"}) {
    layouts().embed(page, button(action));
    tap("Go");
    waitFor("res_PageNotFound");
    waitUntilGone("res_PageNotFound");
    page.removeChildren();
  }
  layouts().embed(page, button(R"({"type":"popup","url":"http://elsewhere.test/steal"})"));
  tap("Go");
  settle();
  EXPECT_EQ(http().count("/steal"), 0);
  EXPECT_EQ(scene(), "");
}

TEST_F(Layouts, AToggleActsOnItsPost) {
  app().userInfoData.tweet = 5;
  layouts().embed(page, R"([{"type":"favorite","mid":7,"width":200,"height":60},
                            {"type":"revoice","mid":8,"width":200,"height":60,"y":200}])");
  tap("layout_Like");
  EXPECT_EQ(http().last("/timeline/post_good.php").field("mid"), "7");
  tap("layout_Revoice");
  http().last("/timeline/update.php").reply(R"({"result":"success"})");
  tap("layout_Revoiced");
  EXPECT_EQ(http().last("/timeline/destroy.php").field("mid"), "8");
  EXPECT_EQ(app().userInfoData.tweet, 5);
}

TEST_F(Layouts, OneVoicePlaysAtATime) {
  http().serve("/voice.m4a", toneM4a(2));
  const std::string player =
      R"({"type":"player","url":"http://server.test/voice.m4a","width":96,"height":96,"y":)";
  layouts().embed(page, "[" + player + "100}," + player + "300}]");
  tap({48, 148});
  settle();
  tap(nth(0, "layoutPlay.png"));
  tap("layoutPlay.png");
  wait(100);
  EXPECT_EQ(count("layoutStop.png"), 1);
  layouts().stopAllPlayer();
  EXPECT_EQ(count("layoutStop.png"), 0);

  tap("layoutPlay.png");
  wait(1500);
  EXPECT_EQ(count("layoutStop.png"), 1);
  settle();
  EXPECT_EQ(count("layoutStop.png"), 0);
}

// The server names a user's figure "useravatar"; it is drawn at half size unless the element says.
TEST(RemoteLayouts, AUserAvatarIsDrawnAtHalfSizeUnlessItsScaleIsGiven) {
  const auto layout = ui::readRemoteLayout(
      R"([{"type":"useravatar","uid":5}, {"type":"useravatar","uid":6,"scale":0.15},
          {"type":"avatar","uid":7}])");
  ASSERT_TRUE(layout);
  ASSERT_EQ(layout->size(), 2u);
  using Type = ui::LayoutElement::Type;
  EXPECT_EQ((*layout)[0].type, Type::useravatar);
  EXPECT_EQ((*layout)[0].scale, 0.5);
  EXPECT_EQ((*layout)[1].scale, 0.15);
}

}  // namespace
}  // namespace vx::test
