#include "support/journey.h"
#include "support/journey_posts.h"

namespace vx::test {
namespace {

// A tag on a card leads to every post that carries it, which page in and play as they go by.
TEST_F(JourneyTest, ATagLeadsToItsTimelineWhichPagesAndPlays) {
  const Account ben = newAccount("Ben");
  std::vector<std::string> voices;
  for (int i = 0; i < 24; ++i) {
    voices.push_back(uploadVoice(*this, ben, 1));
    post(ben, "/timeline/update.php",
         {{"type", "0"},
          {"status", voices.back()},
          {"tags", "rainyday"},
          {"comment", "drop " + std::to_string(i)}});
  }
  Phone& ann = newUser("Ann");
  ann.openLink("voxiro://open?page=tag&status=rainyday");
  ann.waitFor("drop 23");
  const auto fileOf = [](const std::string& url) { return url.substr(url.rfind('/') + 1); };
  waitUntil([&] { return ann.speaker().isPlaying(fileOf(voices.back())); });

  // The first page holds twenty; the rest come when the list is pulled past its end.
  for (int drags = 0; drags < 40 && !ann.shows("drop 0"); ++drags) {
    ann.drag({320, 900}, {0, -500});
    settle();
  }
  EXPECT_TRUE(ann.shows("drop 0"));
}

// A tag chip on a card of the home timeline, and a chip of the trending tags, each open the
// timeline of their tag.
TEST_F(JourneyTest, ATagOnAHomeCardAndATrendingTagLeadToTheirTimelines) {
  Phone& ann = newUser("Ann");
  post(ann, "/timeline/update.php",
       {{"type", "0"},
        {"status", uploadVoice(*this, ann, 1)},
        {"tags", "puddles"},
        {"comment", "Jumping in puddles"}});
  ann.tap("HomeTabTimeline");
  ann.waitFor("Jumping in puddles");
  ann.waitUntilGone("ShowingPopularPosts");  // a toast takes no touches meanwhile
  ann.tap("puddles");
  ann.waitForScene("lib.messageTagList");
  ann.waitFor("Jumping in puddles");
  ann.back();
  ann.waitForScene("home");
  settle();

  ann.tap("icon/leftMenuBtn.png");
  settle();
  ann.tap("Search");
  settle();
  ann.tap("TrendTags");
  ann.waitForScene("leftMenu_lib.tagSignPage");
  const Json cats = post(ann, "/timeline/tag_search.php", {{"tag", "cats"}})["messages"];
  ASSERT_GT(cats.size(), 0u);
  ann.tap(nth(0, "cats"));
  ann.waitForScene("lib.messageTagList");
  ann.waitFor(cats.at(0)["comment"].textOr());
  ann.back();
  ann.waitForScene("leftMenu_lib.tagSignPage");
}

}  // namespace
}  // namespace vx::test
