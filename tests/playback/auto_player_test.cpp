// The player of a space's posts, opened on a space directly.
#include "playback/auto_player.h"

#include <gmock/gmock.h>

#include "contracts/users.h"
#include "support/test_app.h"

namespace vx::test {
namespace {

using playback::AutoPlayer;

constexpr auto kTracks = "/openspace/get_tweets_num.php";

struct Start : Scene {};

// The space has `posts` posts, voices of a second but for the types given.
struct AutoPlay : AppTest {
  explicit AutoPlay(const TestOptions& options = {.language = "ja"}) : AppTest(options) {
    signIn();
    scenes().add("start", [] { return std::make_unique<Start>(); });
    open("start");
    http().replyWith(kTracks, [this](const SentRequest& request) { return batch(request); });
    for (int track = 1; track <= 20; ++track) http().serve(file(track), toneWav(1));
    for (const char* clip :
         {"image_voice.mp3", "image_voice_en.mp3", "space_voice.mp3", "space_voice_en.mp3"}) {
      http().serve(std::string("/3.0/autoplayer/") + clip, toneWav(1));
    }
  }

  static std::string file(int track) { return "/v" + std::to_string(track) + ".wav"; }

  Json batch(const SentRequest& request) const {
    const int num = std::stoi(request.field("num"));
    std::vector<Json> tweets;
    for (int track = num + 1; track <= std::min(posts, num + batchSize); ++track) {
      tweets.push_back(Json::object({{"track", track},
                                     {"tweet_id", 100 + track},
                                     {"status", "http://server.test" + file(track)},
                                     {"user_name", "Poster " + std::to_string(track)},
                                     {"duration", 1},
                                     {"type", types.contains(track) ? types.at(track) : 0}}));
    }
    return Json::object({{"tweets", Json::array(tweets)}, {"comment_num", posts}});
  }

  AutoPlayer& player() { return get<AutoPlayer>(); }

  void openPanel() {
    player().setSid(SpaceId(9));
    player().create(
        stage().sceneLayer(),
        {.title = "Tea", .comment_count = posts, .user_id = UserId(2), .user_name = "Ben"});
    wait(100);
  }

  void hear(const std::string& name) {
    waitUntil([&] { return speaker().isPlaying(name); });
    EXPECT_EQ(speaker().sounding(), 1);
  }

  int posts = 12;
  int batchSize = 12;
  std::map<int, int> types;
};

TEST_F(AutoPlay, PostsPlayInOrderAndTheNextBatchIsAskedForFiveAhead) {
  types = {{2, 2}, {3, 4}};
  openPanel();
  EXPECT_EQ(http().last(kTracks).field("num"), "0");
  EXPECT_EQ(http().last(kTracks).field("sid"), "9");
  hear("v1.wav");
  EXPECT_TRUE(shows("Poster 1"));
  hear("image_voice.mp3");
  hear("space_voice.mp3");
  for (int track = 4; track <= 7; ++track) hear(file(track).substr(1));
  EXPECT_EQ(http().last(kTracks).field("num"), "7");
}

TEST_F(AutoPlay, TheEndStopsAndPreviousAndReplayGoBack) {
  posts = 3;
  openPanel();
  for (const char* name : {"v1.wav", "v2.wav", "v3.wav"}) hear(name);
  waitUntil([&] { return player().ended; });
  settle();
  EXPECT_EQ(speaker().sounding(), 0);

  tap("prevBtn.png");
  hear("v2.wav");
  tap("autoplayReplayBtn.png");
  hear("v1.wav");
  tap("prevBtn.png");  // on the first post
  hear("v1.wav");
}

TEST_F(AutoPlay, APostNotYetListedStartsWhenItsAnswerComes) {
  batchSize = 2;
  posts = 6;
  http().stall(kTracks);
  openPanel();
  http().last(kTracks).reply(batch(*http().sent(kTracks).front()));
  hear("v1.wav");
  hear("v2.wav");
  settle();
  SentRequest& missing = http().last(kTracks);
  EXPECT_EQ(missing.field("num"), "2");
  missing.reply(batch(missing));
  hear("v3.wav");
}

TEST_F(AutoPlay, ADestroyedPanelPlaysNothingThatWasOnItsWay) {
  http().stall(file(1));
  openPanel();
  settle();
  player().destroy();
  http().last(file(1)).reply(toneWav(1));
  settle();
  EXPECT_EQ(speaker().timesPlayed(), 0);
  EXPECT_FALSE(player().hasPanel());
}

TEST_F(AutoPlay, TheKnobLetGoMidwayPlaysThatPost) {
  posts = 10;
  http().stall(file(1));
  openPanel();
  settle();
  // While a post downloads the knob shows its loading frame, turning.
  EXPECT_EQ(count("autoplaySeekbar.png"), 0);
  const double turn = find("autoplayLoading.png").rotation();
  wait(1000);
  EXPECT_NEAR(find("autoplayLoading.png").rotation() - turn, 200, 1);
  http().last(file(1)).reply(toneWav(1));
  hear("v1.wav");
  EXPECT_EQ(count("autoplayLoading.png"), 0);
  const double knob = AutoPlayer::kKnobStart + (W - 130) / 10;                   // on post 1 of 10
  EXPECT_NEAR(find("autoplaySeekbar.png").contentBounds().center().x, knob, 1);  // centred on it
  // The player of the download, and the token drawn for it; the seek holds until an answer.
  EXPECT_TRUE(player().player());
  const std::uint32_t token = player().uniqID();
  EXPECT_GE(token, 1U);
  EXPECT_LE(token, 999999U);
  EXPECT_FALSE(player().isSeek());
  drag("auto-player knob", {W / 2 - knob, 0});
  hear("v6.wav");
  EXPECT_TRUE(player().isSeek());
  EXPECT_NE(player().uniqID(), token);
}

TEST_F(AutoPlay, ASpaceWithoutPostsSaysSoAsksTwiceAndEnds) {
  posts = 0;
  openPanel();
  EXPECT_TRUE(shows("NoVoices_2"));
  settle();
  EXPECT_EQ(http().count(kTracks), 2);
  EXPECT_TRUE(player().ended);
}

TEST_F(AutoPlay, FollowingTheOwnerIsWrittenBack) {
  std::vector<bool> written;
  player().followingChanged.set(lifetime(), [&](bool on) { written.push_back(on); });
  openPanel();
  tap("followOffBtn.png");
  settle();
  EXPECT_EQ(http().last("/friendships/create.php").field("uid"), "2");
  tap("followOnBtn.png");
  tap("UnFollow");
  settle();
  EXPECT_EQ(http().count("/friendships/destroy.php"), 1);
  EXPECT_THAT(written, testing::ElementsAre(true, false));
}

TEST_F(AutoPlay, NextOnTheLastPostDoesNothingAndTheOwnerCardLeadsToTheOwner) {
  posts = 2;
  openPanel();
  hear("v1.wav");
  hear("v2.wav");
  tap("nextBtn.png");
  waitUntil([&] { return player().ended; });
  tap("nextBtn.png");
  settle();
  EXPECT_EQ(speaker().timesPlayed(), 2);

  tap("Ben");
  settle();
  EXPECT_FALSE(player().hasPanel());
  EXPECT_EQ(app().G.target_uid.back(), UserId(2));
  EXPECT_EQ(scene(), "lib.userpageCreate");
}

TEST_F(AutoPlay, AFavouriteGoesToTheSpacesOwnKind) {
  for (const auto& [employ, path] : {std::pair{"openspace", "/openspace/favorite.php"},
                                     std::pair{"closespace", "/closespace/favorite.php"}}) {
    player().employ = employ;
    player().setSid(SpaceId(9));
    player().favorite(PostId(104));
    const SentRequest& sent = http().last(path);
    expectFieldOrder(sent, {"token", "uid", "language", "tweet_id", "sid"});
    EXPECT_EQ(sent.field("tweet_id"), "104");
    EXPECT_EQ(sent.field("sid"), "9");
  }
  player().employ = "openspace";

  player().setData({.title = "Kept"});
  EXPECT_EQ(player().data.title, "Kept");
  openPanel();
  EXPECT_EQ(player().data.title, "Tea");
  EXPECT_TRUE(shows("Tea"));
}

struct AutoPlayInEnglish : AutoPlay {
  AutoPlayInEnglish() : AutoPlay({.language = "en"}) {}
};

TEST_F(AutoPlayInEnglish, APicturePlaysTheEnglishClip) {
  types = {{1, 3}, {2, 2}};
  openPanel();
  hear("v1.wav");  // a picture with its own voice
  hear("image_voice_en.mp3");
}

}  // namespace
}  // namespace vx::test
