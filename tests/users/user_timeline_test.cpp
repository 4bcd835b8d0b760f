// The list of one user's posts on its own, for what the pages do not ask of it, and the pictures
// page's tools.
#include <algorithm>

#include "core/library.h"
#include "core/scene_library.h"
#include "platform/display/scroll_view.h"
#include "support/test_app.h"
#include "timeline/card/timeline_comment_view.h"
#include "users/posts/user_timeline_model.h"
#include "users/user_scene.h"

namespace vx::test {
namespace {

using users::UserTimelineModel;
using Keys = std::vector<int>;

constexpr auto kVoices = "/timeline/user_timeline.php";

Json voice(int mid, int type = 0) {
  const std::string number = std::to_string(mid);
  return Json::object({{"mid", mid},
                       {"original_mid", mid},
                       {"type", type},
                       {"status", "http://server.test/voice" + number + ".wav"},
                       {"user_id", 2},
                       {"user_name", "Ben"},
                       {"comment", "post " + number}});
}

// Newest first, as the server sends them.
Json page(const Keys& mids, int type = 0) {
  std::vector<Json> posts;
  for (const int mid : mids) posts.push_back(voice(mid, type));
  return Json::object({{"tweets", Json::array(posts)},
                       {"max_id", mids.empty() ? 0 : mids.front()},
                       {"since_id", mids.empty() ? 0 : mids.back()}});
}

struct UserTimeline : AppTest {
  UserTimeline() {
    signIn();
    for (int mid = 1; mid <= 20; ++mid) {
      http().serve("/voice" + std::to_string(mid) + ".wav", toneWav(2));
    }
  }

  void firstPage(const Keys& mids) {
    http().replyOnce(kVoices, page(mids));
    list.firstTimeRequest({}, [](bool) {});
    settle();
  }

  std::vector<std::string> playedVoices() {
    std::vector<std::string> names;
    for (const std::string& path : speaker().played()) {
      names.push_back(path.substr(path.rfind('-') + 1));  // downloads keep the name's end
    }
    return names;
  }

  Keys keys() {
    Keys keys;
    for (const auto& entry : list.list().showing()) keys.push_back(int(entry.cid.value));
    return keys;
  }

  timeline::TimelineCommentView& cards() { return get<timeline::TimelineCommentView>(); }

  ScrollView view{stage().newGroup(), {.frame = {0, 150, W, app().H - 150}}};
  UserTimelineModel list{app(), view, {.uid = UserId(2)}};
};

// A post that comes again in a later page stands once, as its later copy, and goes with it.
TEST_F(UserTimeline, APostThatComesAgainKeepsOnlyItsLaterCopy) {
  firstPage({10, 9});
  const Json renewed = voice(9).with("comment", "renewed 9");
  http().replyOnce(kVoices, page({9, 8}).with("tweets", Json::array({renewed, voice(8)})));
  list.moreRequest();
  settle();
  EXPECT_EQ(keys(), (Keys{10, 9, 8}));
  EXPECT_TRUE(shows("renewed 9"));
  EXPECT_FALSE(shows("post 9"));
  EXPECT_LT(find("post 10").contentBounds().bottom(), find("renewed 9").contentBounds().y);

  cards().dispatchEvent({timeline::CardEvent::Name::deleted, PostRecord::read(renewed)});
  settle();
  EXPECT_FALSE(shows("renewed 9"));
  EXPECT_EQ(keys(), (Keys{10, 8}));
}

// Paging starts from nought, so an older page may be asked for before the first has come; its
// answer, coming last, does not end the paging that the first page has set going.
TEST_F(UserTimeline, AnOlderPageBeforeTheFirstAsksFromNought) {
  http().stall(kVoices);
  list.firstTimeRequest({}, [](bool) {});
  list.moreRequest();
  ASSERT_EQ(http().count(kVoices), 2);
  EXPECT_EQ(http().last(kVoices).field("since_id"), "0");
  EXPECT_EQ(http().last(kVoices).order,
            (std::vector<std::string>{"token", "since_id", "uid", "target_uid"}));
  list.moreRequest();  // one older page at a time
  EXPECT_EQ(http().count(kVoices), 2);

  const auto sent = http().sent(kVoices);
  sent[0]->reply(page({10, 9}));
  sent[1]->reply(Json::object({{"tweets", Json::array({})}}));
  settle();
  EXPECT_EQ(keys(), (Keys{10, 9}));
  list.moreRequest();
  ASSERT_EQ(http().count(kVoices), 3);
  EXPECT_EQ(http().last(kVoices).field("since_id"), "9");
}

// Only the user page's four voices lie on a screen-sized ground, from just above the list, when
// there are none.
TEST_F(UserTimeline, AnEmptyFourVoiceListLiesOnAGround) {
  const auto grounds = [this](const UserTimelineModel& model) {
    const double top = model.list().group().localToContent({}).y;
    return std::ranges::count_if(view.content().children(), [&](const DisplayObject& child) {
      return child.contentBounds() == Rect{0, top - 20, W, double(app().H)};
    });
  };
  http().replyOnce(kVoices, page({}));
  list.firstTimeRequest(4, [](bool) {});
  settle();
  EXPECT_EQ(grounds(list), 1);

  view.content().removeChildren();
  UserTimelineModel whole{app(), view, {.uid = UserId(2)}};
  http().replyOnce(kVoices, page({}));
  whole.firstTimeRequest({}, [](bool) {});
  settle();
  EXPECT_EQ(grounds(whole), 0);
}

TEST_F(UserTimeline, NewerPostsComeAboveAndOnlyANewVoicePlays) {
  Scope owner;
  int merges = 0;
  app().G.postEndedAction.add(owner, [&] { ++merges; });
  list.getNewestSpaces();  // nothing is known to be newer than yet
  EXPECT_EQ(http().count(kVoices), 0);
  firstPage({10, 9});
  EXPECT_EQ(merges, 1);

  http().replyOnce(kVoices, page({12, 11}));
  list.getNewestSpaces();
  const SentRequest& newer = http().last(kVoices);
  EXPECT_EQ(newer.order, (std::vector<std::string>{"token", "max_id", "uid"}));
  EXPECT_EQ(newer.field("max_id"), "10");
  settle();
  EXPECT_EQ(keys(), (Keys{12, 11, 10, 9}));
  EXPECT_LT(find("post 12").contentBounds().y, find("post 11").contentBounds().y);
  EXPECT_EQ(playedVoices(), std::vector<std::string>{"voice12.wav"});

  // The key moves on, and what the list had already neither comes again nor plays.
  http().replyOnce(kVoices, page({12}));
  list.getNewestSpaces();
  EXPECT_EQ(http().last(kVoices).field("max_id"), "12");
  settle();
  EXPECT_EQ(count("post 12"), 1);
  EXPECT_EQ(speaker().timesPlayed(), 1);
  EXPECT_EQ(merges, 3) << "also after a merge that keeps nothing";

  // A picture without a voice comes in silent.
  http().replyOnce(kVoices, page({13}, 2));
  list.getNewestSpaces();
  settle();
  EXPECT_EQ(std::ranges::count(playedVoices(), "voice13.wav"), 0);
}

TEST_F(UserTimeline, TheRunGoesUpToTheNewestWhileItsStopButtonShows) {
  firstPage({12, 11, 10});
  const Group stop = list.setStopBtn(stage().newGroup().at({W / 2, app().H - 122}));
  EXPECT_EQ(stop.alpha(), 0);

  cards().playerStartAction(PostId(10));
  wait(200);
  EXPECT_EQ(stop.alpha(), 1);
  cards().playerStopAction(PostId(10));
  cards().playerStopAction(PostId(11));
  EXPECT_EQ(playedVoices(), (std::vector<std::string>{"voice11.wav", "voice12.wav"}));
  cards().playerStopAction(PostId(12));  // the newest: the run ends
  wait(200);
  EXPECT_EQ(stop.alpha(), 0);
  EXPECT_EQ(speaker().timesPlayed(), 2);

  // Only the voice that the run plays takes the button away when it is stopped.
  cards().playerStartAction(PostId(11));
  cards().forcedPlayerStopAction(PostId(10));
  wait(200);
  EXPECT_EQ(stop.alpha(), 1);
  cards().forcedPlayerStopAction(PostId(11));
  wait(200);
  EXPECT_EQ(stop.alpha(), 0);

  cards().playerStartAction(PostId(11));
  cards().playerStopAction(PostId(11));
  wait(200);
  EXPECT_GT(speaker().sounding(), 0);
  tap("autoPlayStop.png");
  wait(200);
  EXPECT_EQ(speaker().sounding(), 0);
  EXPECT_EQ(stop.alpha(), 0);
}

TEST_F(UserTimeline, NotFoundVoiceShowsOnlyOnAnEmptyListInItsNarrowBox) {
  const Group host = stage().newGroup();
  firstPage({});
  list.notFoundVoice(host);
  EXPECT_TRUE(shows("NoVoices"));
  const Rect message = find("VoicesToTheTimeLineIsDisplayedHere").contentBounds();
  EXPECT_LE(message.width, 540);
  EXPECT_NEAR(message.center().x, W / 2 + (app().isLanguage == "ja" ? 30 : 80), 1);
  EXPECT_FALSE(shows("GoToTimeline"));  // another user's list

  host.removeChildren();
  UserTimelineModel own{app(), view, {.uid = app().userInfoData.id}};
  http().replyOnce(kVoices, page({}));
  own.firstTimeRequest({}, [](bool) {});
  settle();
  own.notFoundVoice(host);
  tap("GoToTimeline");
  settle();
  EXPECT_EQ(scenes().getCurrentSceneName(), "home");

  // Posts, or a host that has gone, show nothing.
  host.removeChildren();
  firstPage({5});
  list.notFoundVoice(host);
  EXPECT_FALSE(shows("NoVoices"));
  host.removeSelf();
  list.notFoundVoice(host);
}

TEST_F(UserTimeline, ThePictureListsSenderAsksTheVoicePathAndLeavesTheList) {
  UserTimelineModel pictures{
      app(), view, {.uid = UserId(2), .kind = UserTimelineModel::Kind::pictures}};
  http().replyOnce(kVoices, page({7}));
  std::optional<std::int64_t> newest;
  pictures.getPicLists([&](const core::ServerReply& reply) { newest = reply["max_id"].integer(); },
                       {{"token", app().userInfoData.token}, {"target_uid", UserId(2)}});
  settle();
  EXPECT_EQ(http().last(kVoices).order, (std::vector<std::string>{"token", "target_uid"}));
  EXPECT_EQ(newest, 7);
  EXPECT_TRUE(pictures.list().empty());
  EXPECT_EQ(http().count("/timeline/get_pictures.php"), 0);
}

struct PicturesPage : AppTest {
  PicturesPage() {
    signIn();
    http().reply("/timeline/get_pictures.php", page({}));
  }
};

TEST_F(PicturesPage, ItsReplyToolsAndStopButtonWaitHiddenAndGoWithIt) {
  users::openForUser(app(), users::kPictureTimelinePage, UserId(2));
  settle();
  const Group tools = app().G.userpageReplyGroup;
  ASSERT_TRUE(tools);
  EXPECT_FALSE(tools.isVisible());
  EXPECT_TRUE(app().G.filter_userTimeline_reply);
  EXPECT_FALSE(shows("autoPlayStop.png"));
  // Nothing on the cards starts a run yet; when one does, the stop button comes.
  get<timeline::TimelineCommentView>().playerStartAction(PostId(4));
  settle();
  EXPECT_EQ(find("autoPlayStop.png").contentBounds().center().x, W / 2);

  back();
  settle();
  EXPECT_FALSE(tools);
}

}  // namespace
}  // namespace vx::test
