#include <gmock/gmock.h>

#include "contracts/users.h"
#include "core/scene_library.h"
#include "groupspace/closespace_model.h"
#include "groupspace/directmessage_model.h"
#include "groupspace/room/group_post_list.h"
#include "postcells/set_comment.h"
#include "recording/post_comment.h"
#include "recording/rec_button.h"
#include "support/media.h"
#include "support/test_app.h"
#include "ui/palette.h"

namespace vx::test {
namespace {

using groupspace::ClosespaceModel;
using groupspace::kGroupScene;
using testing::ElementsAre;

constexpr auto kInfo = "/closespace/get_info.php";
constexpr auto kPage = "/closespace/get_tweets_desc.php";
constexpr auto kPoll = "/closespace/polling.php";
constexpr auto kThread = "/closespace/get_reply_comment.php";
constexpr auto kStatus = "/closespace/set_status.php";
constexpr auto kInvite = "/closespace/lim_invite.php";
constexpr auto kMessage = "/message/send.php";
constexpr auto kOpenThread = "hiddenConversationBtn.png";
constexpr auto kCloseThread = "showConversationBtn.png";
constexpr auto kStopButton = "autoPlayStopBtn.png";
constexpr double kTimeout = core::Vxnetwork::kTimeout + 500;

std::string nameOf(int id) { return "P" + std::to_string(id); }
std::string fileOf(int id) { return "v" + std::to_string(id) + ".m4a"; }

Json present(int uid, const char* status) {
  return Json::object(
      {{"uid", uid}, {"status", status}, {"userimage_url", "http://server.test/face.png"}});
}

class GroupRoom : public AppTest {
 protected:
  GroupRoom() {
    http().reply("/openspace/new_spaces.php", Reply::success());
    startSignedIn();
    settle();
    http().serve("/face.png", png());
    http().reply(kStatus, Reply::success());
    http().reply(kInfo, info());
  }

  static Json info() {
    return Json::parse(R"({"sid":"40","title":"Campers","type":1,"comment_count":"5"})");
  }
  Json voice(int id, int replyTo = 0, int uid = 2) {
    http().serve("/" + fileOf(id), tone_);
    return Json::object({{"tweet_id", std::to_string(id)},
                         {"type", "0"},
                         {"status", "http://server.test/" + fileOf(id)},
                         {"duration", 1},
                         {"user_id", uid},
                         {"user_name", nameOf(id)},
                         {"reply_to", replyTo}});
  }
  static Json page(const std::vector<Json>& posts) {
    return Json::object({{"tweets", Json::array(posts)},
                         {"max_id", posts.empty() ? Json("") : posts.back()["tweet_id"]}});
  }

  void enter(int sid = 40) {
    groupspace::enterGroup(app(), SpaceId(sid));
    settle();
  }
  void enterWith(const std::vector<Json>& posts) {
    http().reply(kPage, page(posts));
    enter();
  }
  void poll(const std::vector<Json>& posts, const std::vector<Json>& users = {}) {
    waitUntil([&] { return http().last(kPoll).isPending(); });
    http().last(kPoll).reply(page(posts).with("users", Json::array(users)));
    wait(400);
  }
  double yOf(int id) { return find(nameOf(id)).contentBounds().y; }
  std::vector<std::string> statuses() {
    std::vector<std::string> sent;
    for (const SentRequest* request : http().sent(kStatus))
      sent.push_back(request->field("status"));
    return sent;
  }
  void hears(int id) {
    waitUntil([&] { return speaker().isPlaying(fileOf(id)); }, 1500);
  }

 private:
  const std::string tone_ = toneM4a(1);
};

TEST_F(GroupRoom, PollsOneAtATimeFromTheFirstPageUntilItIsLeft) {
  enter();
  EXPECT_TRUE(shows("Campers"));
  EXPECT_EQ(app().G.pageStatus, 40);
  EXPECT_FALSE(device().idleTimerEnabled);
  EXPECT_EQ(http().count(kPoll), 0);

  http().reply(kPage, page({voice(5)}));
  settle();
  ASSERT_EQ(http().count(kPoll), 1);
  for (const Reply& bad : {Reply::httpError(500), Reply::transportError(), Reply("[]")}) {
    http().last(kPoll).reply(bad);
    wait(110);
    ASSERT_EQ(http().pending(kPoll).size(), 1u);
  }

  SentRequest& late = http().last(kPoll);
  back();
  settle();
  EXPECT_EQ(scene(), "home");
  EXPECT_THAT(statuses(), ElementsAre("leave"));
  EXPECT_EQ(http().last("/closespace/go_out.php").field("sid"), "40");
  EXPECT_TRUE(device().idleTimerEnabled);
  EXPECT_FALSE(get<recording::PostComment>().failAction);

  enter(41);
  late.reply(page({voice(9)}).with("users", Json::array({present(2, "wait")})));
  settle();
  EXPECT_FALSE(shows("presentUser"));
  EXPECT_FALSE(shows("P9"));
}

// The grey arrow at the left of the header, with a touch area of 115 by 100 around it.
TEST_F(GroupRoom, TheBackArrowLeavesFromAnywhereInItsArea) {
  enter();
  http().reply(kPage, page({voice(5)}));
  settle();
  EXPECT_TRUE(shows("image/backBtn.png"));
  tap({108, ui::kTitleY + 45});
  settle();
  EXPECT_EQ(scene(), "home");
}

TEST_F(GroupRoom, NewPostsSlideInAreCountedAndPlayFromTheOldestUp) {
  enterWith({voice(5), voice(4)});
  const double top = yOf(5);
  const double slot = yOf(4) - top;

  poll({voice(8), voice(7), voice(6), voice(5)});
  EXPECT_DOUBLE_EQ(yOf(8), top);
  EXPECT_DOUBLE_EQ(yOf(5), top + 3 * slot);
  EXPECT_EQ(get<ClosespaceModel>().find(SpaceId(40))->comment_count, 8);

  hears(6);
  EXPECT_TRUE(shows(kStopButton));
  get<postcells::SetComment>().deleteAction(PostId(7));
  hears(8);
  EXPECT_EQ(speaker().timesPlayed(fileOf(7)), 0);
  EXPECT_DOUBLE_EQ(yOf(5), top + 2 * slot);
  waitUntilGone(kStopButton);

  poll({voice(10), voice(9)});
  hears(9);
  tap(kStopButton);
  wait(2000);
  EXPECT_EQ(speaker().timesPlayed(fileOf(10)), 0);
  EXPECT_FALSE(shows(kStopButton));
}

TEST_F(GroupRoom, OlderPagesAddEachPostOnce) {
  enterWith({voice(9), voice(8)});
  http().stall(kPage);
  for (int pull = 0; pull < 2; ++pull) {
    drag({320, 800}, {0, -300});
    settle();
  }
  const auto requests = http().pending(kPage);
  ASSERT_GE(requests.size(), 2u);
  EXPECT_EQ(requests[0]->field("max_id"), "8");
  for (SentRequest* request : requests) request->reply(page({voice(8), voice(7)}));
  settle();
  EXPECT_EQ(count("P8"), 1);
  EXPECT_EQ(count("P7"), 1);
  EXPECT_DOUBLE_EQ(yOf(7) - yOf(8), yOf(8) - yOf(9));
}

TEST_F(GroupRoom, OneThreadIsOpenAtATimeAndALostOneCanBeTriedAgain) {
  enterWith({voice(9, 1), voice(8, 2), voice(7)});
  const double folded = yOf(7);
  tap(nth(0, kOpenThread));
  EXPECT_EQ(http().last(kThread).field("mid"), "9");
  tap(kOpenThread);
  EXPECT_EQ(http().count(kThread), 1);
  wait(kTimeout);
  EXPECT_EQ(count(kOpenThread), 2);

  http().reply(kThread, page({voice(1)}));
  tap(nth(0, kOpenThread));
  settle();
  const double unfolded = yOf(7);
  EXPECT_GT(unfolded, folded + 100);
  tap(kOpenThread);
  settle();
  EXPECT_EQ(count(kCloseThread), 1);
  EXPECT_DOUBLE_EQ(yOf(7), unfolded);

  const double anchor = yOf(8);
  get<postcells::SetComment>().deleteAction(PostId(8));
  settle();
  EXPECT_DOUBLE_EQ(yOf(7), anchor);
}

TEST_F(GroupRoom, AListGivesTheCachedRecordOrAsksForIt) {
  const Group holder = stage().sceneLayer().newGroup();
  const auto list = holder.attach<groupspace::GroupPostList>(app(), holder);
  EXPECT_EQ(list->getInfo(SpaceId(40)), nullptr);
  settle();
  const groupspace::GroupSpaceRecord* record = list->getInfo(SpaceId(40));
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->title, "Campers");
  EXPECT_EQ(http().count(kInfo), 1);
}

TEST_F(GroupRoom, TheUserCanLeaveWhenNothingArrives) {
  for (const char* lost : {kInfo, kPage}) {
    http().stall(lost);
    enter();
    EXPECT_TRUE(shows("Loading")) << lost;
    wait(kTimeout);
    EXPECT_FALSE(shows("Loading")) << lost;
    tap("back");
    waitForScene("home");
    http().reply(kInfo, info());
  }
}

TEST_F(GroupRoom, AFailedInfoReplyKeepsTheCachedRecord) {
  http().stall(kInfo);
  groupspace::enterGroup(app(), *groupspace::GroupSpaceRecord::read(info()));
  settle();
  http().last(kInfo).reply(Reply::failure());
  EXPECT_FALSE(shows("Loading"));
  EXPECT_TRUE(shows("Campers"));
  EXPECT_EQ(get<ClosespaceModel>().data.size(), 1u);

  // The server has answered, so asking again would only be refused again.
  http().reply("/", Reply::success());
  wait(10'000);
  EXPECT_EQ(http().count(kInfo), 1);
}

TEST_F(GroupRoom, ShowsEightFacesAndResetsTheOwnPostedStatus) {
  enterWith({});
  std::vector<Json> users{present(1, "posted"), present(2, "leave"), present(3, "recording")};
  for (int uid = 4; uid <= 10; ++uid) users.push_back(present(uid, "wait"));
  poll({}, users);
  EXPECT_EQ(count("presentUser"), 8);
  EXPECT_EQ(count("absent"), 1);
  EXPECT_THAT(statuses(), ElementsAre("wait"));

  poll({}, {present(1, "wait")});
  EXPECT_EQ(count("bubbleOnloginUser.png"), 1) << "the posted one flies on";
  wait(3000);
  stage().painted();
  poll({}, {present(1, "wait")});
  EXPECT_FALSE(stage().needsPaint());
}

TEST_F(GroupRoom, AFaceWhosePictureFailsLeavesItsPlaceEmpty) {
  http().fail("/lost.png");
  enterWith({});
  poll({},
       {present(1, "wait"), present(2, "wait").with("userimage_url", "http://server.test/lost.png"),
        present(3, "wait")});
  ASSERT_EQ(count("presentUser"), 2);
  EXPECT_EQ(
      find(nth(1, "presentUser")).contentBounds().x - find(nth(0, "presentUser")).contentBounds().x,
      2 * 48);
}

TEST_F(GroupRoom, ThePostingBarStaysUntilTheOwnPostArrives) {
  enterWith({});
  get<recording::PostComment>().postingActionStart();
  poll({voice(1)});
  EXPECT_TRUE(shows("Loading_2"));
  poll({voice(2, 0, 1)});
  EXPECT_FALSE(shows("Loading_2"));
}

TEST_F(GroupRoom, MusicAtASecureAddressPlaysNothing) {
  http().serve("/bgm.m4a", toneM4a(3));
  http().reply(kInfo, info().with("bgm", "https://server.test/bgm.m4a"));
  enterWith({});
  wait(2000);
  EXPECT_EQ(speaker().timesPlayed("bgm.m4a"), 0);
}

TEST_F(GroupRoom, TheMusicLoopsKeepsOutOfRecordingsAndEndsWithTheVisit) {
  http().serve("/bgm.m4a", toneM4a(3));
  http().reply(kInfo, info().with("bgm", "http://server.test/bgm.m4a"));
  enterWith({});
  waitUntil([&] { return speaker().timesPlayed("bgm.m4a") == 2; });

  press("recButton");
  wait(50);
  EXPECT_FALSE(speaker().isPlaying("bgm.m4a"));
  get<recording::RecButton>().recCancelAction();
  wait(50);
  EXPECT_FALSE(speaker().isPlaying("bgm.m4a")) << "the recorder still runs";
  release();
  wait(100);
  EXPECT_TRUE(speaker().isPlaying("bgm.m4a"));
  EXPECT_EQ(statuses().front(), "recording");
  EXPECT_EQ(statuses().back(), "wait");

  get<core::SceneLibrary>().goHome();
  wait(5000);
  EXPECT_FALSE(speaker().isPlaying());
}

TEST_F(GroupRoom, TheBellTogglesPush) {
  enterWith({});
  tap("notificationBtnBg.png");
  wait(300);
  EXPECT_TRUE(shows("res_NotificationsOn"));
  EXPECT_TRUE(shows("notificationOn.png"));
  waitUntilGone("res_NotificationsOn");
  tap("notificationBtnBg.png");
  EXPECT_FALSE(shows("notificationOn.png"));
  EXPECT_EQ(http().count("/closespace/push_setting.php"), 1);
  EXPECT_EQ(http().last("/closespace/push_destroy.php").field("sid"), "40");
}

TEST_F(GroupRoom, TheNotifiedGroupsTurnTheirMarksOnWithIdsRoundedDown) {
  auto& model = get<ClosespaceModel>();
  model.getNotification();
  SentRequest& sent = http().last("/closespace/noticed_spaces.php");
  expectFieldOrder(sent, {"token", "uid", "language"});
  sent.reply(R"({"result":"success","spaces":[{"sid":"12"},{"sid":13.7},{"sid":"none"}]})");
  EXPECT_TRUE(model.checkNotification(SpaceId(12)));
  EXPECT_TRUE(model.checkNotification(SpaceId(13)));
  EXPECT_EQ(model.notificationData.size(), 2U);
}

TEST_F(GroupRoom, GoingBackFindsTheGroupThatWasLeft) {
  http().reply(kPage, page({}));
  openLink("voxiro://open?page=closeSpaceTweet&status=40");
  settle();
  get<contracts::Users>().openUserPage(UserId(2));
  settle();
  enter(41);
  EXPECT_EQ(http().last(kPage).field("sid"), "41");
  for (int step = 0; step < 2; ++step) {
    back();
    settle();
  }
  EXPECT_EQ(scene(), kGroupScene);
  EXPECT_EQ(http().last(kPage).field("sid"), "40");
  EXPECT_EQ(app().G.closespace_id, SpaceId(40));
}

TEST_F(GroupRoom, TheInvitationSheetStaysUntilTheServerAccepts) {
  http().reply("/closespace/lim_candidates.php", R"({"result":"success","user_num":2,"user_limit":4,
      "users":[{"uid":7,"username":"Ada"},{"uid":8,"username":"Bo"},{"uid":9,"username":"Cy"}]})");
  enterWith({});
  tap("closespaceInvite.png");
  waitFor("2/4");
  const auto done = [&](const std::optional<Reply>& reply, const char* toast) {
    tap("Done");
    if (reply) http().last(kInvite).reply(*reply);
    waitFor(toast);
    waitUntilGone(toast);
  };
  tap("Done");
  for (const char* name : {"Ada", "Bo", "Cy"}) tap(name);
  done(std::nullopt, "TooMuchMembers");
  EXPECT_EQ(http().count(kInvite), 0);

  tap("Bo");
  done(Reply::failure("without follow"), "InvitationFailed");
  EXPECT_EQ(http().last(kInvite).field("uid"), "7,9");
  done(R"({"result":"failure","reason":"too much","user_num":5})", "TooMuchMembers");
  EXPECT_TRUE(shows("5/4"));

  tap("Cy");
  done(R"({"result":"success","sid":41})", "res_NewGroupWasCreated");
  EXPECT_FALSE(shows("Ada"));
  back();
  waitForScene("home");
}

TEST_F(GroupRoom, ADirectMessageLiftsTheBlockOnItsTarget) {
  startSignedIn(Json::parse(R"({"blocked_users":[2]})"));
  settle();
  groupspace::startDirectMessage(app(), lifetime(), UserId(2));
  EXPECT_EQ(http().last("/block/delete_list.php").field("target_uid"), "2");
  http().last(kMessage).reply(R"({"result":"success","sid":"40"})");
  waitForScene(kGroupScene);
  EXPECT_EQ(app().G.closespace_id, SpaceId(40));
}

TEST_F(GroupRoom, ADirectMessageThatFailsLeavesThePageUsable) {
  groupspace::startDirectMessage(app(), lifetime(), UserId(2));
  EXPECT_EQ(http().last(kMessage).field("target_uid"), "2");
  http().last(kMessage).reply(Reply::failure("without follow"));
  waitFor("MessageNeedsFollow_2");
  EXPECT_FALSE(shows("Loading"));

  groupspace::startDirectMessage(app(), lifetime(), UserId(2));
  EXPECT_TRUE(shows("Loading"));
  wait(kTimeout);
  EXPECT_FALSE(shows("Loading"));
  EXPECT_EQ(scene(), "home");
}

}  // namespace
}  // namespace vx::test
