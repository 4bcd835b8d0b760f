#include "support/journey.h"
#include "support/journey_posts.h"

namespace vx::test {
namespace {

// One word finds the spaces of now and of before, the people and the tags, each kind alone and
// all four at once, and every result leads where it says.
TEST_F(JourneyTest, AWordFindsSpacesPeopleAndTagsAndEachLeadsOn) {
  const Account ben = newAccount("Drizzle Ben");
  post(ben, "/openspace/create.php", {{"title", "Drizzle of yesterday"}, {"type", "3"}});
  // A new space ends the owner's earlier one.
  post(ben, "/openspace/create.php", {{"title", "Drizzle today"}, {"type", "3"}});
  post(ben, "/timeline/update.php",
       {{"type", "0"}, {"status", uploadVoice(*this, ben, 1)}, {"tags", "drizzle"}});

  Phone& ann = newUser("Ann");
  ann.tap("icon/leftMenuBtn.png");
  settle();
  ann.tap("Search");
  settle();
  const auto search = [&](const char* row) {
    ann.type("drizzle");
    settle();
    ann.tap(containing(row));
    settle();
  };

  search("Search everything");
  for (const char* found : {"Drizzle Ben", "drizzle", "Drizzle today", "Drizzle of yesterday"}) {
    EXPECT_TRUE(ann.shows(found)) << found;
  }

  search("Search_People");
  EXPECT_FALSE(ann.shows("Drizzle today"));
  ann.tap("Drizzle Ben");
  ann.waitForScene("lib.userpageCreate");
  ann.back();
  settle();

  search("Search_Tags");
  ann.tap("icon/commentTagIcon.png");  // the field above holds the same word
  ann.waitForScene("lib.messageTagList");
  ann.back();
  settle();

  search("Search_PastSpaces");
  EXPECT_TRUE(ann.shows("Drizzle of yesterday"));
  EXPECT_FALSE(ann.shows("Drizzle today"));
  // An ended space opens on its past voices.
  ann.tap("Drizzle of yesterday");
  ann.waitForScene("Controller.openspace");
  ann.waitFor("Past voices");
  EXPECT_TRUE(ann.shows("Drizzle of yesterday"));
  ann.back();
  settle();

  search("Search_Spaces");
  ann.tap("Drizzle today");
  ann.waitForScene("Controller.openspace");
}

}  // namespace
}  // namespace vx::test
