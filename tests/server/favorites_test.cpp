#include "server/media/sound.h"
#include "server/spaces_fixture.h"

namespace server {
namespace {

using Favorites = SpacesTest;

// Follows the older pages to the empty one, and answers every post id it was given.
std::vector<Id> allPages(const std::function<Json(Form)>& ask, const char* idKey) {
  std::vector<Id> ids;
  Form cursors;
  for (int page = 0; page < 10; ++page) {
    const Json reply = ask(cursors);
    if (reply["tweets"].empty()) return ids;
    for (const Json& post : reply["tweets"]) ids.push_back(post[idKey].get<Id>());
    cursors = {{"max_id", reply["max_id"]}, {"last_id", reply["last_id"]}};
  }
  ADD_FAILURE() << "no empty page";
  return ids;
}

TEST_F(Favorites, TimelineLikesComeNewestFirstPageByPageToAnEmptyPage) {
  std::vector<Id> liked;
  for (int i = 0; i < 25; ++i) {
    const Id mid = postVoice(bob_);
    if (i % 2 == 0) continue;
    ok(ann_, "/timeline/post_good.php", {{"mid", mid}});
    liked.insert(liked.begin(), mid);
  }
  const auto ask = [&](Form form) {
    form.push_back({"target_uid", ann_.uid});
    return ok(cat_, "/timeline/get_favorites.php", form);
  };
  EXPECT_EQ(ask({})["tweets"].size(), 12u);
  EXPECT_EQ(allPages(ask, "mid"), liked);

  server_->transact([&](const World& world) { block(world, cat_.uid, bob_.uid); });
  EXPECT_EQ(ask({})["tweets"], Json::array());
}

TEST_F(Favorites, SpaceLikesListOnlyOpenSpacesThatTheCallerMaySee) {
  const Json open = openSpace(bob_);
  const Json group = groupOfAnnAndBob();
  std::vector<Id> liked;
  for (int i = 0; i < 22; ++i) {
    const Json tweet = say(bob_, kOpenRoom, open);
    ok(ann_, "/openspace/favorite.php", {{"tweet_id", tweet}});
    liked.insert(liked.begin(), tweet.get<Id>());
  }
  ok(ann_, "/closespace/favorite.php", {{"tweet_id", say(bob_, kGroupRoom, group)}});

  const auto ask = [&](Form form) {
    form.push_back({"target_uid", ann_.uid});
    return ok(cat_, "/openspace/get_favorite_tweets.php", form);
  };
  EXPECT_EQ(allPages(ask, "tweet_id"), liked);
  ok(ann_, "/openspace/delete_favorite.php", {{"tweet_id", liked.front()}});
  EXPECT_EQ(ask({})["tweets"][0]["tweet_id"], liked[1]);
}

TEST_F(Favorites, ASpaceIsPlayedAsNumberedTracksInBatchesAfterNum) {
  const Json sid = openSpace(bob_);
  std::vector<Json> posts;
  for (int i = 0; i < 13; ++i) posts.push_back(say(i % 2 ? ann_ : bob_, kOpenRoom, sid));

  const Json first = ok(cat_, "/openspace/get_tweets_num.php", {{"sid", sid}, {"num", 0}});
  EXPECT_EQ(first["comment_num"], 13);
  ASSERT_GE(first["tweets"].size(), 6u);
  const Json& one = first["tweets"][0];
  EXPECT_EQ(one["track"], 1);
  EXPECT_EQ(one["tweet_id"], posts[0]);
  EXPECT_EQ(one["user_name"], "Bob");
  EXPECT_EQ(one["type"], 0);
  EXPECT_GT(one["duration"].get<double>(), 0);
  EXPECT_THAT(one["status"].get<std::string>(), testing::StartsWith("http://"));

  const Json rest = ok(cat_, "/openspace/get_tweets_num.php", {{"sid", sid}, {"num", 7}});
  EXPECT_EQ(column(rest["tweets"], "track"), listOf(8, 9, 10, 11, 12, 13));
  EXPECT_EQ(ok(cat_, "/openspace/get_tweets_num.php", {{"sid", sid}, {"num", 13}})["tweets"],
            Json::array());

  const Json group = groupOfAnnAndBob();
  EXPECT_EQ(refusal(cat_, "/closespace/get_tweets_num.php", {{"sid", group}}), "space not found");
  EXPECT_EQ(ok(ann_, "/closespace/get_tweets_num.php", {{"sid", group}})["comment_num"], 0);
}

TEST_F(Favorites, TheFourClipsAreSpokenSounds) {
  for (const char* name :
       {"image_voice.mp3", "image_voice_en.mp3", "space_voice.mp3", "space_voice_en.mp3"}) {
    const Page clip = get(std::string("/3.0/autoplayer/") + name);
    EXPECT_EQ(clip.status, 200) << name;
    const auto sound = decodeSound(clip.body);
    ASSERT_TRUE(sound) << name;
    EXPECT_GT(sound->seconds(), 0.5) << name;
  }
}

}  // namespace
}  // namespace server
