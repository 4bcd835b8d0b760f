#include <set>

#include "server/media/picture.h"
#include "server/spaces/space_posts.h"
#include "server/spaces_fixture.h"

namespace server {
namespace {

using testing::ElementsAre;
using OpenSpacesTest = SpacesTest;

TEST_F(OpenSpacesTest, ANewcomerFindsSampleRoomsWithVoicesAndStyles) {
  const Json spaces = ok(ann_, "/openspace/new_spaces.php", {{"sort", "login"}})["spaces"];
  ASSERT_GE(spaces.size(), 3U);
  for (const Json& space : spaces) {
    const Json tweets = page(ann_, kOpenRoom, space["sid"])["tweets"];
    ASSERT_FALSE(tweets.empty());
    EXPECT_EQ(get(tweets[0]["status"]).status, 200);
    const Json style = ok(ann_, "/style/get_background.php", {{"type", space["type"]}})["style"][0];
    EXPECT_EQ(pictureSize(get(style["bgi"]).body).value().height, 1136);
    EXPECT_EQ(pictureSize(get(style["index_bgi"]).body).value().height, 148);
    EXPECT_EQ(pictureSize(get(style["edit_bgi"]).body).value().height, 200);
  }
}

TEST_F(OpenSpacesTest, ANewSpaceEndsItsOwnersEarlierOne) {
  befriend(ann_.uid, bob_.uid);
  const Json earlier = openSpace(ann_);
  enter(bob_, kOpenRoom, earlier);
  EXPECT_EQ(refusal(ann_, "/openspace/create.php", {{"title", "+"}}), "missing title");
  EXPECT_EQ(refusal(ann_, "/openspace/create.php", {{"title", "x"}, {"type", 99}}),
            "style not found");

  auto reply = held(bob_, "/openspace/polling.php", {{"sid", earlier}});
  const Json later = openSpace(ann_, "Tea+%26+cake");
  EXPECT_EQ(reply.get()["is_pastlog"], true);
  EXPECT_EQ(refusal(bob_, "/openspace/post.php", {{"sid", earlier}}), "space ended");

  const Json found = ok(bob_, "/openspace/new_spaces.php", {{"word", "tea"}})["spaces"];
  EXPECT_EQ(column(found, "title"), listOf("Tea & cake"));
  const Json selected =
      ok(bob_, "/openspace/selected_spaces.php", {{"sid", later.dump() + ",999"}});
  EXPECT_EQ(column(selected["spaces"], "sid"), listOf(later));
  EXPECT_EQ(post(bob_, "/openspace/get_info.php", {{"sid", 999}})["is_deleted"], 1);
  EXPECT_THAT(notices(bob_), ElementsAre("openspace_create " + earlier.dump(),
                                         "openspace_create " + later.dump()));
}

TEST_F(OpenSpacesTest, TheListsPagesHoldEverySpaceOnce) {
  const auto samples = ok(ann_, "/openspace/new_spaces.php")["spaces"].size();
  for (int i = 0; i < 20; ++i) openSpace(signUp("Host"));
  const Json first = ok(ann_, "/openspace/new_spaces.php", {{"sort", "login"}});
  const Json second =
      ok(ann_, "/openspace/new_spaces.php", {{"sort", "new"}, {"page", first["next_page"]}});
  std::set<Id> sids;
  for (const Json& reply : {first, second}) {
    for (const Json& space : reply["spaces"])
      EXPECT_TRUE(sids.insert(space["sid"].get<Id>()).second);
  }
  EXPECT_EQ(sids.size(), samples + 20);
  EXPECT_EQ(second["next_page"], 0);
}

TEST_F(OpenSpacesTest, ALikeCountsAndIsToldOnce) {
  const Json sid = openSpace(ann_);
  const Json id = say(ann_, kOpenRoom, sid);
  for (int i = 0; i < 2; ++i) ok(bob_, "/openspace/favorite.php", {{"tweet_id", id}});
  EXPECT_EQ(page(bob_, kOpenRoom, sid)["tweets"][0]["favorited"], true);
  EXPECT_EQ(page(cat_, kOpenRoom, sid)["tweets"][0]["favorited"], false);
  EXPECT_EQ(page(cat_, kOpenRoom, sid)["tweets"][0]["favorite_count"], 1);
  ok(bob_, "/openspace/delete_favorite.php", {{"tweet_id", id}});
  EXPECT_EQ(page(bob_, kOpenRoom, sid)["tweets"][0]["favorite_count"], 0);
  EXPECT_THAT(notices(ann_), ElementsAre("favorite_openspacetweet " + id.dump()));
}

TEST_F(OpenSpacesTest, InAPlayOnlySpaceOnlyTheOwnerPosts) {
  for (const char* permission : {"1", "3", "x"}) {
    EXPECT_EQ(
        refusal(ann_, "/openspace/create.php", {{"title", "Talk"}, {"permission", permission}}),
        "invalid permission");
  }
  const Json open = openSpace(bob_);
  EXPECT_EQ(ok(ann_, "/openspace/get_info.php", {{"sid", open}})["permission"], "0");
  say(ann_, kOpenRoom, open);

  const Json sid = ok(bob_, "/openspace/create.php",
                      {{"title", "Talk"}, {"permission", 2}, {"pubdate", 0}})["sid"];
  EXPECT_EQ(ok(ann_, "/openspace/get_info.php", {{"sid", sid}})["permission"], "2");
  EXPECT_EQ(refusal(ann_, "/openspace/post.php", {{"sid", sid}, {"type", 0}}), "owner only");
  say(bob_, kOpenRoom, sid);
  EXPECT_EQ(page(ann_, kOpenRoom, sid)["tweets"].size(), 1U);
}

TEST_F(OpenSpacesTest, ThePostLimitIsAnnouncedAndThenApplied) {
  const Json sid = openSpace(ann_);
  server_->transact([&](const World& world) {
    for (int i = 0; i < 199; ++i) createSpacePost(world, {.space = sid, .author = bob_.uid});
  });
  const Json near = enter(ann_, kOpenRoom, sid);
  EXPECT_EQ(listOf(near["unable_to_post"], near["comment_count"], near["max_comment"]),
            listOf(2, 199, 200));
  say(ann_, kOpenRoom, sid);
  EXPECT_EQ(poll(ann_, kOpenRoom, sid)["unable_to_post"], 1);
  EXPECT_EQ(refusal(ann_, "/openspace/post.php", {{"sid", sid}}), "post limit");
}

TEST_F(OpenSpacesTest, AnUploadedBackgroundIsCutToSizeAndOnlyItsOwnersToUse) {
  EXPECT_EQ(refusal(ann_, "/upload/bg_upload.php", {{"data", "junk"}}), "not a picture");
  const Json upload = ok(ann_, "/upload/bg_upload.php", {{"data", get(uploadPicture(ann_)).body}});
  const Form form = {
      {"title", "Mine"}, {"type", 0}, {"bgi", upload["url"]}, {"index_bgi", upload["indexUrl"]}};
  EXPECT_EQ(refusal(bob_, "/openspace/create.php", form), "invalid bgi");
  const Json space = ok(ann_, "/openspace/create.php", form);
  EXPECT_EQ(pictureSize(get(space["bgi"]).body).value().width, 640);
  EXPECT_EQ(pictureSize(get(space["index_bgi"]).body).value().width, 618);
}

TEST_F(OpenSpacesTest, AnOwnersEndedSpacesArePagedAndKeepTheirPostsUntilDeleted) {
  std::vector<Json> sids;
  for (int i = 0; i < 22; ++i) {
    sids.push_back(openSpace(ann_, "Tea" + std::to_string(i)));
    if (i == 0) say(ann_, kOpenRoom, sids.front());
  }
  const Json live = sids.back();
  const auto ended = [&](Form form) {
    form.push_back({"target_uid", ann_.uid});
    return ok(bob_, "/openspace/past_spaces.php", form);
  };
  // The live one is not among them, and the last ended comes first.
  const Json first = ended({});
  ASSERT_EQ(first["spaces"].size(), 20U);
  EXPECT_EQ(first["spaces"][0]["sid"], sids[20]);
  EXPECT_EQ(first["next_page"], 2);
  const Json second = ended({{"sort", "date"}, {"page", 2}});
  ASSERT_EQ(second["spaces"].size(), 1U);
  EXPECT_EQ(second["spaces"][0]["sid"], sids.front());
  EXPECT_TRUE(ended({{"sort", "date"}, {"page", 3}})["spaces"].empty());
  EXPECT_TRUE(ok(ann_, "/openspace/past_spaces.php", {{"target_uid", bob_.uid}})["spaces"].empty());
  EXPECT_EQ(ok(bob_, "/openspace/get_tweets_num.php", {{"sid", sids.front()}, {"num", 0}})["tweets"]
                .size(),
            1U);

  // Only the owner deletes; a live space ends, an ended one goes.
  EXPECT_EQ(refusal(bob_, "/openspace/destroy.php", {{"sid", sids.front()}}), "not owner");
  EXPECT_EQ(refusal(ann_, "/openspace/destroy.php", {{"sid", 999999}}), "space not found");
  ok(ann_, "/openspace/destroy.php", {{"sid", live}});
  EXPECT_EQ(ended({})["spaces"][0]["sid"], live);
  ok(ann_, "/openspace/destroy.php", {{"sid", sids.front()}});
  EXPECT_EQ(post(ann_, "/openspace/get_info.php", {{"sid", sids.front()}})["is_deleted"], 1);
  EXPECT_EQ(ended({{"sort", "date"}, {"page", 2}})["spaces"][0]["sid"], sids[1]);
}

// An open space is shared as a page that anybody may open, and that leads into the app; a group
// has no such page.
TEST_F(OpenSpacesTest, AnOpenSpacesLinkIsAPageThatLeadsIntoTheApp) {
  const Json sid = openSpace(ann_, "Tea & talk");
  const std::string link = ok(bob_, "/openspace/get_info.php", {{"sid", sid}})["link"];
  EXPECT_THAT(link, testing::HasSubstr("/share/space.php?sid=" + sid.dump()));
  EXPECT_EQ(ok(bob_, "/openspace/post.php",
               {{"sid", sid}, {"type", 0}, {"status", uploadVoice(bob_)}})["share_url"],
            link);
  const std::string page = get(link).body;
  EXPECT_THAT(page, testing::HasSubstr("<title>Tea &amp; talk</title>"));
  EXPECT_THAT(page, testing::HasSubstr("Ann"));
  EXPECT_THAT(page, testing::HasSubstr("voxiro://open?page=openspace&amp;status=" + sid.dump()));

  const Json group = groupOfAnnAndBob();
  EXPECT_THAT(get("/share/space.php?sid=" + group.dump()).body,
              testing::HasSubstr("space not found"));
}

TEST_F(OpenSpacesTest, TheRankingHoldsLiveSpacesTheMostVisitedFirst) {
  const Json quiet = openSpace(ann_, "Quiet");
  const Json busy = openSpace(bob_, "Busy");
  server_->transact([&](const World& world) {
    world.db.run("UPDATE spaces SET views = 1000 WHERE id = ?", busy.get<Id>());
  });
  const Json ranked = ok(ann_, "/openspace/ranking_spaces.php")["spaces"];
  ASSERT_GE(ranked.size(), 2U);
  EXPECT_EQ(ranked[0]["sid"], busy);
  openSpace(ann_, "Later");
  const Json later = ok(ann_, "/openspace/ranking_spaces.php");
  for (const Json& space : later["spaces"]) {
    EXPECT_NE(space["sid"], quiet);
  }
}

}  // namespace
}  // namespace server
