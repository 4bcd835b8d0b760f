// The live room against a scripted server.
#include <cmath>
#include <set>

#include "contracts/users.h"
#include "core/back_library.h"
#include "core/library.h"
#include "core/scene_library.h"
#include "openspace/openspace_cache.h"
#include "openspace/room/avatar_comment_view.h"
#include "openspace/room/last_match.h"
#include "openspace/room/openspace_comment_model.h"
#include "openspace/room/openspace_model.h"
#include "openspace/room/room_scene.h"
#include "openspace/room/user_option.h"
#include "playback/player.h"
#include "postcells/set_comment.h"
#include "support/test_app.h"

namespace vx::openspace {
namespace {

using test::expectFieldOrder;
using test::nth;
using test::Reply;

constexpr char kInfo[] = "/openspace/get_info.php";
constexpr char kPage[] = "/openspace/get_tweets_desc2.php";
constexpr char kPoll[] = "/openspace/polling.php";
constexpr char kStatus[] = "/openspace/user_status.php";
constexpr char kLike[] = "/openspace/favorite.php";

constexpr char kPlay[] = "avatarComment/playIcon.png";
constexpr char kStop[] = "avatarComment/stopIcon.png";
constexpr char kHead[] = "avatar/head.png";
constexpr char kBalloon[] = "recordingBalloon.png";
constexpr char kMark[] = "playingIconOnAvatar.png";
constexpr char kFollow[] = "matching/followBtn.png";
constexpr SpaceId kSid{7};

std::string voiceFile(int id) { return "voice" + std::to_string(id) + ".wav"; }

// By user 2, under a name that tells the comments apart.
Json voice(int id) {
  return Json::object({{"tweet_id", id},
                       {"type", 0},
                       {"status", "http://server.test/" + voiceFile(id)},
                       {"duration", 1.3},
                       {"user_id", 2},
                       {"user_name", "c" + std::to_string(id)}});
}

Json picture(int id) {
  return voice(id).with("type", 2).with("status", "http://server.test/p-normal.png");
}

Json user(int uid, const char* status = "wait") {
  return Json::object(
      {{"uid", std::to_string(uid)}, {"status", status}, {"username", "u" + std::to_string(uid)}});
}

Json page(const std::vector<Json>& tweets) {
  return Json::object({{"tweets", Json::array(tweets)},
                       {"max_id", tweets.empty() ? Json("") : tweets.back()["tweet_id"]}});
}

Json plainAvatar() {
  std::vector<Json> parts;
  for (const char* slot : {"eyes", "nose", "mouth"}) {
    parts.push_back(Json::object({{"type", "image"},
                                  {"name", slot},
                                  {"image_url", "http://server.test/part.png"},
                                  {"contentWidth", 50},
                                  {"contentHeight", 50}}));
  }
  return Json::object({{"contents", Json::array(parts).dump()}});
}

struct Room : test::AppTest {
  Room() {
    signIn();
    for (const char* name : {"first", "second"}) {
      scenes().add(name, [] { return std::make_unique<Scene>(); });
      open(name);
      get<core::SceneLibrary>().enterPage(lifetime(), {name});
    }
    http().reply("/avatar/get_avatar.php", plainAvatar());
    http().serve("/part.png", test::png());
    for (int id = 1; id < 10; ++id) http().serve('/' + voiceFile(id), test::toneWav(1.3));
  }

  void enter(const std::vector<Json>& tweets = {}, const RoomParams& params = {.sid = kSid}) {
    http().replyOnce(kPage, page(tweets));
    enterRoom(app(), params);
    settle();
  }

  void enterTimed(int limit, double secondsAgo = 0) {
    enter({}, {.sid = kSid,
               .permission = RoomParams::kTimed,
               .limit_time = limit,
               .create_date = core::formatDate(timers().wallTime() - secondsAgo)});
  }

  void poll(const std::vector<Json>& tweets, const std::vector<Json>& users = {},
            const char* flag = "unused") {
    http().last(kPoll).reply(page(tweets).with("users", Json::array(users)).with(flag, 0));
    wait(400);
  }

  double xOf(const char* text) { return find(text).contentBounds().x; }
  Point playButtonOf(const char* name) {
    return find(name).contentBounds().center() + Point(-20, 90);
  }
  bool hears(int id) { return speaker().isPlaying(voiceFile(id)); }
};

TEST_F(Room, PollsOneAtATimeFromTheFirstPageUntilItIsLeft) {
  enterRoom(app(), {.sid = kSid});
  settle();
  EXPECT_TRUE(shows("loading"));
  EXPECT_EQ(http().count(kPoll), 0);
  http().last(kPage).reply(page({}));
  settle();
  EXPECT_FALSE(shows("loading"));
  ASSERT_EQ(http().count(kPoll), 1);
  EXPECT_EQ(http().last(kPoll).field("sid"), "7");

  for (const Reply& bad : {Reply::transportError(), Reply::httpError(500), Reply("{}")}) {
    http().last(kPoll).reply(bad);
    wait(500);
    EXPECT_TRUE(http().pending(kPoll).empty());
    wait(2000);
    EXPECT_EQ(http().pending(kPoll).size(), 1u);
  }

  back();
  EXPECT_EQ(scene(), "second");
  EXPECT_EQ(http().last(kStatus).field("status"), "leave");
  poll({voice(1)});
  EXPECT_TRUE(http().pending(kPoll).empty());
}

TEST_F(Room, PullingTheStripPastItsOldestBubbleAsksForAnOlderPage) {
  enter({voice(3), voice(2), voice(1)});
  const int before = http().count(kPage);
  drag("c2", {400, 0});
  settle();
  drag("c1", {500, 0});
  settle();
  ASSERT_EQ(http().count(kPage), before + 1);
  EXPECT_EQ(http().last(kPage).field("max_id"), "1");
}

TEST_F(Room, OnlyATimedRoomShowsAndRunsItsClock) {
  enter();
  EXPECT_FALSE(shows("openspace/watchBg.png"));
  EXPECT_TRUE(shows("openspace/menu.png"));
  back();
  settle();
  enterTimed(900);
  EXPECT_TRUE(shows("openspace/watchBg.png"));
  EXPECT_TRUE(shows("15:00"));
  wait(1000);
  EXPECT_TRUE(shows("14:59"));
}

TEST_F(Room, ARefusedPollIsNotRepeatedButAsksWhetherTheSpaceIsGone) {
  enter();
  http().last(kInfo).reply(R"({"type": 1})");
  http().last(kPoll).reply(Reply::failure());
  wait(10'000);
  EXPECT_EQ(http().count(kPoll), 1);
  ASSERT_EQ(http().count(kInfo), 2);
  EXPECT_EQ(scene(), RoomScene::kName);

  http().last(kInfo).reply(R"({"result": "failure", "is_deleted": 1})");
  wait(3000);
  EXPECT_EQ(scene(), "second");
}

TEST_F(Room, LateRepliesForTheRoomJustLeftDoNotReachTheNext) {
  enterRoom(app(), {.sid = SpaceId(6)});
  settle();
  test::SentRequest& info = http().last(kInfo);
  test::SentRequest& comments = http().last(kPage);
  back();
  enterRoom(app(), {.sid = kSid});
  settle();
  info.reply(R"({"is_deleted": 1})");
  comments.reply(page({voice(1)}));
  wait(3000);
  EXPECT_EQ(scene(), RoomScene::kName);
  EXPECT_FALSE(shows("c1"));

  http().last(kPage).reply(Reply::failure());
  EXPECT_FALSE(shows("loading"));
}

TEST_F(Room, AnEndedSpaceHoldsThePostCellsHooksOnlyForItsVisit) {
  auto& cells = get<postcells::SetComment>();
  int before = 0;
  cells.deleteAction.set(lifetime(), [&](PostId) { ++before; });
  get<OpenspaceCache>().data[kSid] = *OpenSpaceRecord::read(Json::parse(R"({"sid":7})"));
  enterRoom(app(), {.sid = kSid, .pastSpace = true});
  settle();
  ASSERT_EQ(scene(), RoomScene::kName);
  cells.deleteAction(PostId(1));
  EXPECT_EQ(before, 0);
  EXPECT_EQ(http().count(kPage) + http().count(kPoll) + http().count(kStatus), 0);

  back();
  settle();
  EXPECT_FALSE(cells.deleteAction);
  EXPECT_FALSE(cells.playerStopAction);
}

TEST_F(Room, ASuspensionStopsTheQueueAlsoWhileAPageOpenedFromTheRoomShows) {
  enter();
  open("first");
  settle();
  ASSERT_EQ(scene(), "first");
  const Scope owner;
  const auto voice = get<playback::Player>().newPlayer(owner, "http://server.test/" + voiceFile(1),
                                                       [](playback::VoicePhase) {});
  voice->play();
  waitUntil([&] { return hears(1); });
  suspend();
  settle();
  EXPECT_FALSE(speaker().isPlaying());
}

TEST_F(Room, AnEndFlagLeadsOutOnceAndNeverPastTheNextPage) {
  for (const auto& [flag, text] :
       {std::pair("is_ended", "room_PartnerEnded"), std::pair("is_pastlog", "room_BecamePast"),
        std::pair("is_random_pastlog", "room_PartnerLeft")}) {
    for (const bool leavesFirst : {false, true}) {
      enter();
      poll({}, {}, flag);
      poll({}, {}, flag);
      EXPECT_EQ(count(text), 1);
      if (leavesFirst) back();
      wait(3000);
      EXPECT_EQ(scene(), "second") << flag;
      EXPECT_EQ(get<core::BackLibrary>().check(), 2);
    }
  }
}

TEST_F(Room, ADeletedSpaceIsLeftWhateverStandsAboveIt) {
  enter();
  tap("textVoiceBtn.png");
  EXPECT_EQ(http().last(kStatus).field("status"), "recording");
  http().last(kInfo).reply(R"({"result": "failure", "is_deleted": "1"})");
  wait(3000);
  EXPECT_EQ(scene(), "second");
  EXPECT_EQ(get<core::BackLibrary>().check(), 2);
  EXPECT_EQ(http().last(kStatus).field("status"), "leave");
}

TEST_F(Room, AStyleOfZeroShowsTheSpacesOwnPicture) {
  http().serve("/own.png", test::png());
  http().reply(kInfo, R"({"type": "0", "bgi": "http://server.test/own.png"})");
  enter();
  EXPECT_TRUE(shows("ownBackground"));
}

TEST_F(Room, ARefusedPushSwitchLeavesTheFlag) {
  OpenspaceModel model(app(), kSid);
  http().reply("/openspace/push_setting.php", Reply::success());
  http().reply("/openspace/push_destroy.php", Reply::failure());
  model.setNotification();
  model.destroyNotification();
  settle();
  EXPECT_TRUE(get<LiveSpaces>().openspaceData.at(kSid).is_notification);
}

TEST_F(Room, FifteenUsersGetCellsOfTheirOwnAndTheOwnAvatarWalks) {
  enter();
  std::vector<Json> users;
  for (int uid = 1; uid <= 15; ++uid) users.push_back(user(uid));
  poll({}, users);
  std::set<std::pair<double, double>> cells;
  for (const Json& one : users) {
    const Point name = find(one["username"].textOr()).contentBounds().center();
    cells.emplace(std::floor(name.x / 120), std::round(name.y));
  }
  EXPECT_EQ(cells.size(), 15u);

  poll({}, {user(1)});
  EXPECT_EQ(count(kHead), 1);
  const Point name = find("u1").contentBounds().center();
  const double goal = name.x > W / 2 ? 75 : 555;
  tap({goal, app().H - 395});
  wait(3200);
  EXPECT_NEAR(find("u1").contentBounds().center().x, goal, 20);
  EXPECT_NEAR(find("u1").contentBounds().center().y, name.y, 11);
}

TEST_F(Room, BalloonsFollowChangesOfStatusAndGiveWayToThePlayingMark) {
  enter();
  for (const auto& [status, balloons] : {std::pair("recording", 1), std::pair("leave", 1),
                                         std::pair("wait", 0), std::pair("posted", 1)}) {
    poll({}, {user(2, status)});
    EXPECT_EQ(count(kBalloon), balloons) << status;
  }
  poll({voice(1)}, {user(2, "posted")});
  EXPECT_TRUE(shows(kMark));
  wait(1500);
  poll({}, {user(2, "posted")});
  EXPECT_FALSE(shows(kMark));
  EXPECT_FALSE(shows(kBalloon));

  // A sign for a user who has no avatar on a field is not kept.
  UserOption elsewhere(app(), lifetime());
  const Group sign = stage().newGroup();
  EXPECT_FALSE(elsewhere.setObject(UserId(2), sign, Presence::recording));
  EXPECT_FALSE(sign);
}

TEST_F(Room, ATapOnAnAvatarUnderTheStripTogglesItsCardAndALateProfileOpensNone) {
  enter({voice(1)});
  std::vector<Json> users;
  for (int uid = 2; uid <= 16; ++uid) users.push_back(user(uid));
  poll({}, users);
  const Point backRow(315, app().H - 600);
  tap(backRow);
  settle();
  ASSERT_TRUE(shows("mini card"));
  test::SentRequest& profile = http().last("/users/show.php");
  // An avatar fills the card from the user page's cache, which the room's news do not reach: the
  // card waits for the profile.
  EXPECT_TRUE(shows("ver3_accountEdit/loadingIcon.png"));

  tap(backRow);
  settle();
  profile.reply(R"({"profile": {"uid": 2, "username": "Late"}})");
  settle();
  EXPECT_FALSE(shows("mini card") || shows("Late"));

  tap(backRow);
  settle();
  tap("backBtn.png");
  settle();
  EXPECT_FALSE(shows("mini card"));
  EXPECT_EQ(scene(), RoomScene::kName);
}

TEST_F(Room, ABadgeStandsLeftOfTheNameIfItCanBeHad) {
  http().serve("/badge.png", test::png());
  http().fail("/lost.png");
  enter();
  poll({}, {user(2).with("badge_url", "http://server.test/badge.png"),
            user(3).with("badge_url", "http://server.test/lost.png")});
  settle();
  ASSERT_EQ(count("badge"), 1);
  // Where the name began, with the name moved 250 of the figure's units to its right.
  const Rect badge = find("badge").contentBounds();
  EXPECT_LE(badge.right(), xOf("u2"));
  EXPECT_NEAR(xOf("u2") - badge.center().x, 250 * 0.15, 1);
  EXPECT_TRUE(shows("u3"));
}

TEST_F(Room, AKickIsToldAndLeadsOutOnlyTheUserItNames) {
  const auto kick = [&](int uid) {
    const Json rejected = Json::array({Json::object({{"uid", uid}, {"alias", "out"}})});
    http().last(kPoll).reply(page({}).with("users", Json::array()).with("reject_users", rejected));
    wait(400);
  };
  enter();
  kick(2);
  tap("Close");
  wait(5000);
  EXPECT_EQ(scene(), RoomScene::kName);

  kick(1);
  kick(1);
  EXPECT_EQ(count("YouWereSentOut"), 1);
  wait(10'000);
  EXPECT_EQ(scene(), "second");
  EXPECT_EQ(http().last(kStatus).field("status"), "leave");
}

TEST_F(Room, AnAdTakesItsPlaceInTheStripAndAnUnknownKindNone) {
  enter({voice(4), voice(3).with("type", 9), voice(2).with("type", -1), voice(1)});
  const Rect ad = find("ads/space_ads_bg.png").contentBounds();
  EXPECT_EQ(find("avatarComment/bg.png").contentBounds().x, ad.right() + 10);

  drag({320, 500}, {300, 0});
  settle();
  tap(playButtonOf("c1"));
  for (const int id : {1, 4}) waitUntil([&] { return hears(id); });
  EXPECT_EQ(speaker().timesPlayed(), 2);
}

// Two bubbles are as wide as the screen; the margin of their pictures may go under an edge.
TEST_F(Room, ABubbleThatAnEdgeCutsIsFadedAndStillPlays) {
  enter({voice(2), voice(1)});
  settle();
  const auto alphas = [&] {
    return std::pair{find(nth(0, "bubble")).alpha(), find(nth(1, "bubble")).alpha()};
  };
  EXPECT_EQ(alphas(), std::pair(1.0, 1.0));
  drag({320, 192}, {150, 0});
  settle();
  ASSERT_GT(find(nth(1, "bubble")).contentBounds().right(), W + 100);
  EXPECT_EQ(alphas(), std::pair(1.0, 0.35));
  tap(playButtonOf("c2"));
  waitUntil([&] { return hears(2); });
}

TEST_F(Room, PolledCommentsPlayOnceInOrderAndTheStripFollowsThem) {
  enter({voice(1)});
  const double newestX = xOf("c1");
  EXPECT_EQ(speaker().timesPlayed(), 0);
  EXPECT_FALSE(shows("reply/arrow.png"));

  http().last(kPoll).reply(page({voice(3), voice(2), voice(1)}).with("users", Json::array()));
  wait(50);
  poll({voice(4), voice(3)});
  EXPECT_EQ(xOf("c4"), newestX);
  for (const int id : {2, 3, 4}) waitUntil([&] { return hears(id); });
  wait(3000);
  EXPECT_EQ(speaker().timesPlayed(), 3);
}

TEST_F(Room, ATapPlaysOnFromThatBubbleAlsoAfterItsCommentWasLoadedAgain) {
  enter({voice(4), picture(3), voice(2)});
  drag({320, 400}, {300, 0});
  drag({100, 400}, {500, 0});
  settle();
  EXPECT_EQ(http().last(kPage).field("max_id"), "2");
  const double before = xOf("c2");
  http().last(kPage).reply(page({voice(2).with("favorite_count", 41), voice(1)}));
  EXPECT_EQ(xOf("c2"), before);
  EXPECT_TRUE(shows("41"));

  tap(playButtonOf("c2"));
  waitUntil([&] { return hears(2); });
  wait(20);
  EXPECT_TRUE(shows("2"));
  wait(1000);
  EXPECT_TRUE(shows("1"));
  waitUntil([&] { return hears(4); });
  suspend();
  settle();
  EXPECT_FALSE(speaker().isPlaying());
  EXPECT_EQ(speaker().timesPlayed(), 2);
}

TEST_F(Room, AVoiceLongerThanItsSecondsStaysAtZeroUntilItEnds) {
  enter({voice(1).with("duration", 0.4)});
  tap(playButtonOf("c1"));
  waitUntil([&] { return hears(1); });
  wait(20);
  EXPECT_TRUE(shows("1"));
  wait(1000);
  EXPECT_TRUE(shows("0"));
  waitUntil([&] { return !hears(1); });
  wait(20);
  EXPECT_TRUE(shows("1"));
  EXPECT_FALSE(shows("0"));
}

TEST_F(Room, AVoiceThatFailsReturnsItsBubbleToIdle) {
  http().serve('/' + voiceFile(1), "no sound");
  http().fail('/' + voiceFile(2));
  enter({voice(2), voice(1)});
  poll({}, {user(2)});
  for (const int index : {0, 1}) {
    tap(nth(index, kPlay));
    wait(5000);
    EXPECT_EQ(count("avatarComment/triangle.png"), 2);
    for (const char* sign : {"icon/loadingIcon.png", kStop, kMark}) EXPECT_FALSE(shows(sign));
  }
}

TEST_F(Room, AnAnsweredCommentPlaysAloneInPlaceOfTheSequence) {
  enter({voice(3), voice(2).with("reply_to", "1").with("reply_tweet", voice(1))});
  tap(nth(0, kPlay));
  waitUntil([&] { return hears(2); });
  tap("reply/playBtn.png");
  waitUntil([&] { return hears(1); });
  EXPECT_FALSE(hears(2));
  wait(3000);
  EXPECT_EQ(speaker().timesPlayed(), 2);
  EXPECT_TRUE(shows("reply/playBtn.png"));
}

TEST_F(Room, ALikeCountsOnceAndOnlyWhenTheServerAgrees) {
  enter({voice(1).with("favorite_count", 10)});
  for (int i = 0; i < 3; ++i) {
    tap("favoriteIcon.png");
    wait(1500);
  }
  const auto likes = http().pending(kLike);
  ASSERT_EQ(likes.size(), 3u);
  likes[0]->reply(Reply::failure());
  EXPECT_TRUE(shows("10"));
  likes[1]->reply(Reply::success());
  likes[2]->reply(Reply::success());
  EXPECT_TRUE(shows("11"));

  tap("favoritedIcon.png");
  http().last("/openspace/delete_favorite.php").reply(Reply::success());
  EXPECT_TRUE(shows("10"));
  EXPECT_TRUE(shows("favoriteIcon.png"));
}

TEST_F(Room, TheFactsPassOnTheirEndDateAndABubbleCanBeTakenOffAtOnce) {
  std::vector<std::string> dates;
  app().runtime().addEventListener<SpaceDataEvent>(
      lifetime(), [&](const SpaceDataEvent& event) { dates.push_back(event.pastlog_date); });
  http().reply(kInfo, Json::object({{"sid", 7}, {"pastlog_date", "2026-12-31 10:00:00"}}));
  enter();
  EXPECT_EQ(dates, (std::vector<std::string>{"", "2026-12-31 10:00:00"}));

  const Group group = stage().newGroup();
  const auto bubble = group.attach<CommentBubble>(app(), group, PostRecord::read(voice(5)));
  EXPECT_TRUE(shows("c5"));
  bubble->destroy();
  EXPECT_FALSE(group);
  EXPECT_FALSE(shows("c5"));
}

TEST_F(Room, AReportNamesTheCommentAndItsAuthor) {
  get<OpenspaceCommentModel>().reportSpam(PostId(5), UserId(2));
  settle();
  const auto& sent = http().last("/spam/report.php");
  expectFieldOrder(sent, {"token", "uid", "language", "type", "type_id", "spam_uid"});
  EXPECT_EQ(sent.field("type"), "openspace_tweet");
  EXPECT_EQ(sent.field("type_id"), "5");
  EXPECT_EQ(sent.field("spam_uid"), "2");
}

TEST_F(Room, DeletingTheOwnPlayingCommentSilencesItForGoodAndClosesTheGap) {
  const Json own = voice(2).with("user_id", 1);
  http().serve('/' + voiceFile(2), test::toneWav(20));
  enter({picture(3), own, voice(1)});
  poll({}, {user(1)});
  drag({320, 500}, {150, 0});
  settle();
  tap(nth(1, "favoriteIcon.png"));
  EXPECT_EQ(http().count(kLike), 0);

  tap(playButtonOf("c2"));
  waitFor(kMark);
  tap(nth(1, "avatarComment/detail.png"));
  tap("DeleteVoice");
  settle();
  EXPECT_EQ(http().last("/openspace/delete.php").field("tweet_id"), "2");
  EXPECT_FALSE(shows(kMark));
  poll({own}, {user(1)});
  EXPECT_FALSE(speaker().isPlaying());
  EXPECT_FALSE(shows("c2"));
  EXPECT_EQ(xOf("c3") - xOf("c1"), find("avatarComment/bg.png").width() + 10);
}

TEST_F(Room, TheViewerOutlivesAFailedDownloadAndSharesTheBubblesLike) {
  http().fail("/p-large.png");
  http().reply(kLike, Reply::success());
  enter({picture(1)});
  tap("picture");
  settle();
  EXPECT_FALSE(shows("loading"));
  tap("Btn/svLikeBtn.png");
  wait(1500);
  EXPECT_TRUE(shows("Btn/svLikePushed.png"));
  EXPECT_TRUE(shows("favoritedIcon.png"));

  tap("Btn/svReplyBtn.png");
  settle();
  EXPECT_FALSE(shows("Btn/svReplyBtn.png"));
  EXPECT_EQ(app().G.replyID, PostId(1));
}

TEST_F(Room, TheLargePictureCoversTheRoomAndATapOnItClosesTheViewer) {
  // Wider than the screen is, so that only covering fills it from top to bottom.
  http().serve("/p-large.png", test::png({200, 100}));
  enter({picture(1)});
  tap("picture");
  settle();
  const Rect shown = find("largePicture").contentBounds();
  const double between = app().H - 80 - SH;
  EXPECT_NEAR(shown.height, between, 1);
  EXPECT_NEAR(shown.center().y, SH + between / 2, 1);
  EXPECT_GT(shown.width, W);
  tap("largePicture");
  settle();
  EXPECT_FALSE(shows("largePicture"));
  EXPECT_EQ(get<core::BackLibrary>().check(), 3);
}

TEST_F(Room, ATimedSpaceCountsFromItsStartAndAsksBeforeLeaving) {
  enterTimed(900, 120);
  EXPECT_TRUE(shows(test::containing("12:5")) || shows("13:00"));
  EXPECT_FALSE(shows("openspace/menu.png"));
  EXPECT_TRUE(get<contracts::Users>().sceneTranstionDisabled);
  for (int i = 0; i < 2; ++i) {
    back();
    tap("openspace/cancel.png");
    settle();
  }
  EXPECT_EQ(scene(), RoomScene::kName);
  tap("backBtn.png");
  tap("openspace/ok.png");
  EXPECT_EQ(scene(), "second");
  EXPECT_FALSE(get<contracts::Users>().sceneTranstionDisabled);
}

TEST_F(Room, ATimedSpaceEndsAlsoWhenItsTimeWasUpAtTheDoor) {
  for (const double secondsAgo : {0, 60}) {
    enterTimed(3, secondsAgo);
    waitFor("room_TimeIsUp");
    wait(3000);
    EXPECT_EQ(scene(), "second");
    EXPECT_EQ(get<core::BackLibrary>().check(), 2);
  }
}

TEST_F(Room, EachPartnerIsOfferedUntilFollowed) {
  http().reply("/friendships/create.php", Reply::success());
  for (const int partner : {2, 3}) {
    get<LastMatch>() = {ProfileRecord{.uid = UserId(partner)}, {18, 12, 6}};
    enterTimed(20);
    tap("knock/close.png");
    waitUntilGone(kFollow);
    tap(kFollow);
    EXPECT_EQ(http().last("/friendships/create.php").field("uid"), std::to_string(partner));
    waitFor("00:03");
    EXPECT_FALSE(shows(kFollow));
    waitForScene("second");
    wait(2000);
  }
}

}  // namespace
}  // namespace vx::openspace
