// The sheet that posts the open space on show into one of the user's groups.
#include "contracts/group_picker.h"

#include "core/back_library.h"
#include "support/test_app.h"

namespace vx::test {
namespace {

constexpr auto kJoined = "/closespace/joined_spaces.php";
constexpr auto kPost = "/closespace/post.php";

constexpr auto kTwoGroups = R"({"spaces": [
  {"sid": 31, "title": "Band practice", "type": 1},
  {"sid": 32, "title": "Book club", "type": 1}]})";

struct GroupPicker : AppTest {
  GroupPicker() {
    signIn();
    app().G.openspace_id = SpaceId(7);
    http().reply(kPost, R"({"result": "success", "tweet_id": 5})");
  }

  void openPicker() {
    get<contracts::GroupPicker>().selectSpaces(lifetime());
    settle();
  }
};

TEST_F(GroupPicker, EachTapPostsTheSpaceIntoThatGroupAndTheSheetStays) {
  http().reply(kJoined, kTwoGroups);
  openPicker();
  expectFieldOrder(http().last(kJoined), {"token", "uid", "language"});
  EXPECT_FALSE(http().last(kJoined).has("page"));

  tap("Band practice");
  wait(2000);  // for the toast, which takes touches
  tap("Book club");
  settle();
  ASSERT_EQ(http().count(kPost), 2);
  const std::vector<SentRequest*> posts = http().sent(kPost);
  EXPECT_EQ(posts[0]->field("sid"), "31");
  EXPECT_EQ(posts[1]->field("sid"), "32");
  for (const SentRequest* post : posts) {
    EXPECT_EQ(post->field("status"), "7");
    EXPECT_EQ(post->field("type"), "4");
  }
  EXPECT_TRUE(shows("GroupList"));
  back();
  settle();
  EXPECT_FALSE(shows("GroupList"));
  EXPECT_EQ(get<core::BackLibrary>().check(), 0);
}

TEST_F(GroupPicker, RowsCountTheFacesOfGroupsButNotOfDirectMessages) {
  http().reply(kJoined, R"({"spaces": [
    {"sid": 31, "title": "Band", "is_message": false, "member_count": 5,
     "users": [{"userimage_url": "http://server.test/a.png"}, {"userimage_url": "http://server.test/b.png"}]},
    {"sid": 32, "title": "Quiet", "is_message": false, "member_count": 3, "users": "[]"},
    {"sid": 33, "title": "Ann", "is_message": true, "member_count": 2,
     "users": [{"userimage_url": "http://server.test/a.png"}]}]})");
  openPicker();
  EXPECT_TRUE(shows("2/5"));
  EXPECT_TRUE(shows("0/3"));
  EXPECT_FALSE(shows("1/2"));
  EXPECT_EQ(count("member count"), 2);
  EXPECT_EQ(count("face"), 3);
  // The faces of a direct message start where the count would have been.
  const double faceOfBand = find(nth(0, "face")).contentBounds().x;
  const double faceOfAnn = find(nth(2, "face")).contentBounds().x;
  EXPECT_DOUBLE_EQ(faceOfBand - faceOfAnn, 55);
}

TEST_F(GroupPicker, TheLoadingBoxGoesWithAnyAnswer) {
  for (const Reply& answer : {Reply("not json"), Reply(R"({"spaces": "none"})")}) {
    http().replyOnce(kJoined, answer);
    openPicker();
    EXPECT_FALSE(shows("loading"));
    EXPECT_TRUE(shows("NoGroups"));
    back();
    settle();
  }
}

// A user with groups on a bad connection must not be told that they have none.
TEST_F(GroupPicker, AGivenUpListKeepsLoadingAndOffersNoNewGroup) {
  http().fail(kJoined);
  openPicker();
  waitFor("ConnectionError");
  back();
  settle();
  EXPECT_TRUE(shows("loading"));
  EXPECT_FALSE(shows("NoGroups"));
  EXPECT_FALSE(shows("NewGroup_2"));
  back();
  settle();
  EXPECT_FALSE(shows("GroupList"));
  EXPECT_EQ(get<core::BackLibrary>().check(), 0);
}

TEST_F(GroupPicker, WithoutGroupsItOffersOneAndLeavesTheWizardItsBackEntries) {
  http().reply(kJoined, R"({"spaces": []})");
  openPicker();
  tap("NewGroup_2");
  const int withWizard = get<core::BackLibrary>().check();
  wait(300);
  settle();
  EXPECT_FALSE(shows("GroupList"));
  EXPECT_EQ(app().G.editThread, "private_first");
  EXPECT_EQ(get<core::BackLibrary>().check(), withWizard - 1);
}

}  // namespace
}  // namespace vx::test
