#include "support/journey.h"

namespace vx::test {
namespace {

TEST_F(JourneyTest, TwoSessionsOutliveARestartOfTheAppAndOfTheServer) {
  Phone& ann = newUser("Ann");
  Phone& ben = newUser("Ben");
  server().stop();
  ann.restart();
  settle();
  server().start();
  settle();
  EXPECT_EQ(ann.app().userInfoData.username, "Ann");
  EXPECT_EQ(ben.app().userInfoData.username, "Ben");
  EXPECT_EQ(post(ann, "/users/customer_info.php")["profile"]["alias"], Json(ann.alias()));
}

}  // namespace
}  // namespace vx::test
