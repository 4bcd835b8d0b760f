#include <gmock/gmock.h>

#include "contracts/notifications.h"
#include "core/back_library.h"
#include "platform/display/input.h"
#include "playback/player.h"
#include "postcells/cell_player.h"
#include "postcells/large_picture.h"
#include "postcells/post_actions.h"
#include "postcells/set_comment.h"
#include "postcells/vx_voice.h"
#include "recording/post_comment.h"
#include "support/test_app.h"
#include "ui/screen_helpers.h"

namespace vx::test {
namespace {

using postcells::PostCell;
using postcells::SetComment;
using postcells::WidthType;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto kPlay = "Btn/normalLongPlayBtn.png";
constexpr auto kStop = "Btn/normalLongStopBtn.png";
constexpr auto kPicture = R"({"type":2,"status":"http://server.test/p-normal.png"})";
constexpr auto kPictureWithVoice = R"({"type":3,"sub_status":"http://server.test/p-normal.png"})";

class Cells : public AppTest {
 protected:
  Cells() {
    signIn();
    app().G.nowPage = "closeSpaceTweet";
    app().G.openspace_id = SpaceId(30);
    app().G.closespace_id = SpaceId(40);
    page_ = stage().sceneLayer().newGroup();
    http().serve("/voice.m4a", toneM4a(2.5));
    http().serve("/p-large.png", png({640, 320}));
    note(cells().playerStartAction, "start ");
    note(cells().playerStopAction, "end ");
    note(cells().forcedPlayerStopAction, "forced ");
    note(cells().deleteAction, "delete ");
  }

  SetComment& cells() { return get<SetComment>(); }

  // Ben's voice with the ids `id` and `id` + 100, and the members of `changes` put over it.
  static PostPtr record(int id, std::string_view changes = "{}") {
    Json json = Json::parse(R"({"status":"http://server.test/voice.m4a","duration":"2.5",
                                "user_id":2,"user_name":"Ben"})")
                    .with("tweet_id", id)
                    .with("mid", id + 100);
    for (const auto& [key, value] : Json::parse(changes).members()) json = json.with(key, value);
    return PostRecord::read(json);
  }

  PostCell add(const PostPtr& post, WidthType width = WidthType::wide) {
    const PostCell cell = cells().create(page_, post, {.widthType = width});
    cell.group.setY(std::exchange(y_, y_ + cell.height + 20));
    wait(50);
    return cell;
  }
  PostCell add(int id, std::string_view changes = "{}") { return add(record(id, changes)); }
  void clear() {
    page_.removeChildren();
    y_ = 100;
  }

  std::vector<std::string> heard() { return std::exchange(heard_, {}); }
  std::string controls() {
    std::string shown;
    for (const std::string name : {"reply", "revoiceBtn", "good", "share", "menu"}) {
      if (shows("icon/" + name + ".png")) shown += name + ' ';
    }
    return shown;
  }

  Group page_;

 private:
  void note(Hook<PostId>& hook, const std::string& word) {
    hook.set(lifetime(), [this, word](PostId id) { heard_.push_back(word + id.text()); });
  }

  double y_ = 100;
  std::vector<std::string> heard_;
};

TEST_F(Cells, ReserveTheirHeightAndKeepAPlayerOnlyForSound) {
  const struct {
    const char* changes;
    double normal, wide, reply;
    bool plays;
  } cases[] = {
      {"{}", 105, 105, 110, true},
      {R"({"type":7,"tags":[],"revoiced_user_name":"Cat"})", 182, 182, 110, true},
      {R"({"type":1,"revoiced_user_name":"Cat"})", 245, 245, 195, true},
      {R"({"type":"2"})", 326, 371, 218, false},
      {R"({"type":3,"tags":[{"title":"tea"}]})", 361, 406, 218, true},
      {R"({"type":4,"reply_to":"0"})", 130, 140, 110, false},
      {R"({"type":4,"reply_to":"5"})", 160, 170, 110, false},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.changes);
    const PostPtr post = record(1, expected.changes);
    EXPECT_EQ(add(post, WidthType::normal).height, expected.normal);
    EXPECT_EQ(add(post).height, expected.wide);
    // The older entry builds nothing for a record without a type, nor for a kind it does not know.
    const PostCell older = cells().t_create(page_, post);
    EXPECT_EQ(older.height, !post->hasType || post->type == PostType::manga ? 0 : expected.normal);
    EXPECT_EQ(bool(older.group), post->hasType && post->type != PostType::manga);
    const PostCell reply = cells().createReply(page_, post);
    EXPECT_EQ(reply.height, expected.reply);
    EXPECT_EQ(reply.player != nullptr, expected.plays);
    clear();  // while downloads are out
  }
  settle();
}

TEST_F(Cells, ShowTheControlsOfTheirPage) {
  using enum WidthType;
  const std::tuple<const char*, const char*, WidthType, const char*> cases[] = {
      {"closeSpaceTweet", "{}", wide, "reply "},
      {"closeSpaceTweet", R"({"user_id":1})", wide, "reply menu "},
      {"tweet", "{}", wide, "reply good menu "},
      {"allCommentList", "{}", wide, "reply good share menu "},
      {"favoriteTweet", "{}", wide, "good share menu "},
      {"home", "{}", normal, "revoiceBtn good menu "},
      {"tweet", kPicture, normal, "reply good menu "},
      {"tweet", kPicture, wide, "reply revoiceBtn good menu "},
      {"allCommentList", kPicture, normal, "reply revoiceBtn good menu "},
      {"favoriteTweet", kPicture, wide, "good share menu "},
      {"favoriteTweet", R"({"type":4})", wide, "revoiceBtn good menu "},
      {"home", R"({"type":1})", wide, ""},
  };
  for (const auto& [page, changes, width, expected] : cases) {
    app().G.nowPage = page;
    add(record(1, changes), width);
    EXPECT_EQ(controls(), expected) << page << ' ' << changes;
    clear();
  }
}

TEST_F(Cells, WriteWhatTheyShowIntoTheSharedRecord) {
  app().G.nowPage = "home";
  const struct {
    const char* changes;
    WidthType width;
    double duration;
    std::optional<double> precise;
    const char* username;
    const char* width_type;
  } cases[] = {
      {R"({"duration":"12.5"})", WidthType::wide, 13, 12.5, "Ben", "long"},
      {R"({"duration":0,"user_name":"Bartholomew Featherstonehaugh"})", WidthType::normal, 1, 0,
       "Bart", ""},
      {R"({"type":2,"duration":0.4})", WidthType::wide, 1, 0.4, "", ""},
      {R"({"type":4,"user_name":"Bartholomew Featherstonehaugh"})",
       WidthType::wide,
       2.5,
       {},
       "Bartholomew Featherstonehaugh",
       "long"},
      {R"({"type":1})", WidthType::wide, 2.5, {}, "", ""},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.changes);
    const PostPtr post = record(1, expected.changes);
    add(post, expected.width);
    EXPECT_EQ(post->duration, expected.duration);
    EXPECT_EQ(post->precise_time, expected.precise);
    // The voice cell keeps the name as cut to its room; the space link keeps it whole.
    if (std::string_view(expected.username) == "Bart") {
      EXPECT_THAT(post->username,
                  testing::AllOf(testing::StartsWith("Bart"), testing::EndsWith("...")));
    } else {
      EXPECT_EQ(post->username, expected.username);
    }
    EXPECT_EQ(post->width_type, expected.width_type);
    clear();
  }

  // A reply counts down from its rounded length.
  const PostPtr reply = record(2, R"({"duration":0.4})");
  cells().createReply(page_, reply);
  EXPECT_EQ(reply->duration, 1);
  EXPECT_EQ(reply->precise_time, 1);
  clear();

  // The countdown starts from the exact length, and the menu of a post that a wide cell has shown
  // offers no reply, as that cell has a control of its own.
  const PostPtr post = record(3, R"({"duration":"12.5"})");
  add(post);
  EXPECT_TRUE(shows("13"));
  tap(kPlay);
  wait(700);
  EXPECT_TRUE(shows("12"));
  cells().playStop();
  settle();
  add(post, WidthType::normal);
  tap(nth(1, "icon/menu.png"));
  settle();
  EXPECT_TRUE(shows("ShareVoice"));
  EXPECT_FALSE(shows("Reply"));
}

TEST_F(Cells, OneVoicePlaysAtATimeAndCountsDown) {
  add(1);
  const PostCell second = add(2, R"({"duration":9})");
  tap(nth(0, kPlay));
  wait(1000);
  EXPECT_TRUE(shows("2"));
  EXPECT_TRUE(get<playback::Player>().outsideRecording);
  second.player->newCommentPlay();
  wait(100);
  EXPECT_THAT(heard(), ElementsAre("start 1"));

  tap(kPlay);
  wait(300);
  EXPECT_THAT(heard(), ElementsAre("forced 1", "start 2"));
  EXPECT_TRUE(shows("3"));
  wait(2500);
  EXPECT_THAT(heard(), ElementsAre("end 2"));
  EXPECT_FALSE(shows(kStop));
  EXPECT_FALSE(get<playback::Player>().outsideRecording);

  // Once a voice has played, a tap on play always leaves the others their time to stop.
  tap(nth(0, kPlay));
  wait(20);
  EXPECT_THAT(heard(), IsEmpty());
  wait(40);
  EXPECT_THAT(heard(), ElementsAre("start 1"));
  second.player->allStop();  // any voice's stop stops them all
  wait(100);
  EXPECT_THAT(heard(), ElementsAre("forced 1"));
}

TEST_F(Cells, APictureReplyCountsItsSecondsDownOneASecond) {
  const PostPtr reply = record(4, R"({"type":3,"duration":2.5,
                                      "sub_status":"http://server.test/p-normal.png"})");
  cells().createReply(page_, reply).group.setY(100);
  settle();
  EXPECT_TRUE(shows("3"));
  tap("Btn/normalPlayBtn.png");
  waitUntil([&] { return speaker().isPlaying(); });
  // A countdown from the exact 2.5 seconds would show 2 by now.
  wait(600);
  EXPECT_TRUE(shows("3"));
  wait(500);
  EXPECT_TRUE(shows("2"));
}

// A stamp's button has no loading marks, and playing it again after a stop shows none.
TEST_F(Cells, AStampPlaysAgainAfterAStop) {
  const PostCell stamp = add(1, R"({"type":1})");
  for (int round = 0; round < 2; ++round) {
    tap("ver3_comment/stampPlayIcon.png");
    wait(100);
    EXPECT_TRUE(speaker().isPlaying("voice.m4a"));
    EXPECT_THAT(heard(), ElementsAre("start 1"));
    stamp.player->stop();
    wait(1000);
    EXPECT_THAT(heard(), ElementsAre("forced 1"));
  }
  EXPECT_FALSE(shows("icon/loadingIcon.png"));
}

TEST_F(Cells, AVoiceOutlastsItsCellAndAnIdleStopLeavesNoMark) {
  cells().playStop();
  {
    const PostCell cell = add(1);
    cell.player->play();
    wait(100);
    cell.player->play();  // changes nothing
    cell.refresh();
  }
  wait(3000);
  add(2).player->newCommentPlay();
  wait(100);
  EXPECT_THAT(heard(), ElementsAre("start 1", "end 1", "start 2"));
}

TEST_F(Cells, AStopCallsOffWhatWaitsToStart) {
  const PostCell slow = add(1, R"({"status":"http://server.test/slow.m4a"})");
  const PostCell quick = add(2);
  slow.player->playOfBtn();
  quick.player->newCommentPlay();
  wait(250);
  cells().playStop();
  http().serve("/slow.m4a", toneM4a(2));
  settle();
  EXPECT_THAT(heard(), IsEmpty());

  slow.player->newCommentPlay();
  wait(100);
  quick.player->playOfBtn();
  wait(20);
  cells().playStop();
  settle();
  EXPECT_THAT(heard(), ElementsAre("start 1", "forced 1"));

  {
    // The check that the player asks before a start: the pipeline's recording flag.
    const Scope recording(lifetime());
    get<recording::PostComment>().is_Recoding.hold(recording);
    EXPECT_TRUE(get<postcells::CellPlayers>().recordingChecker());
    quick.player->playOfBtn();
    settle();
    EXPECT_THAT(heard(), IsEmpty());
  }
  EXPECT_FALSE(get<postcells::CellPlayers>().recordingChecker());
  get<postcells::CellPlayers>().recordingChecker = [] { return true; };
  quick.player->playOfBtn();
  settle();
  EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(Cells, ABrokenVoiceIsReportedOnlyWhenAskedFor) {
  const PostCell unasked = add(1, R"({"status":"http://server.test/a.m4a"})");
  const PostCell asked = add(2, R"({"status":"http://server.test/b.m4a"})");
  const PostCell sound = add(3);
  sound.player->play();
  http().reply("/a.m4a", Reply::httpError(404));
  wait(20000);
  EXPECT_THAT(heard(), ElementsAre("start 3", "end 3"));

  asked.player->play();
  http().reply("/b.m4a", Reply::httpError(404));
  waitFor("BrokenVoice");
  EXPECT_THAT(heard(), ElementsAre("end 2"));
  waitUntilGone("BrokenVoice");

  unasked.player->play();
  waitFor("BrokenVoice");
  sound.player->newCommentPlay();
  wait(100);
  EXPECT_THAT(heard(), ElementsAre("start 3"));
  cells().playStop();
  settle();
  heard();

  // Refused as it begins: the cell falls idle at once, and only the next play tells the user.
  http().serve("/noise.m4a", "no sound");
  const PostCell noise = add(4, R"({"status":"http://server.test/noise.m4a"})");
  noise.player->playOfBtn();
  settle();
  EXPECT_THAT(heard(), ElementsAre("end 4"));
  EXPECT_FALSE(shows("BrokenVoice"));
  noise.player->playOfBtn();
  waitFor("BrokenVoice");
}

TEST_F(Cells, AGoodGoesWhereThePageSays) {
  app().G.nowPage = "allCommentList";
  const PostPtr post = record(1, R"({"favorite_count":6})");
  add(post);
  tap("icon/good.png");
  EXPECT_TRUE(shows("7"));
  EXPECT_TRUE(post->favorited);
  EXPECT_EQ(http().last("/openspace/favorite.php").field("sid"), "30");
  wait(2000);
  tap("icon/gooded.png");
  EXPECT_EQ(http().last("/openspace/delete_favorite.php").field("tweet_id"), "1");

  app().G.nowPage = "home";
  tap("icon/good.png");
  EXPECT_EQ(http().last("/timeline/post_good.php").field("mid"), "101");
  wait(2000);
  clear();
  add(2, R"({"user_id":1})");
  tap("icon/good.png");
  EXPECT_EQ(http().count("/timeline/post_good.php"), 1);
}

TEST_F(Cells, ARevoiceIsUndoneThroughItsMenu) {
  app().G.nowPage = "lib.userpageCreate";
  app().G.target_uid = {UserId(1)};
  app().userInfoData.tweet = 5;
  add(1, R"({"original_mid":77})");
  tap("icon/revoiceBtn.png");
  wait(2000);
  EXPECT_EQ(http().last("/timeline/update.php").field("status"), "101");
  EXPECT_TRUE(shows("1"));

  tap("icon/revoicePushed.png");
  tap("DeleteRevoice");
  settle();
  EXPECT_FALSE(shows("1"));
  EXPECT_FALSE(shows("0"));
  EXPECT_EQ(app().userInfoData.tweet, 4);
  http().last("/timeline/destroy.php").reply(Reply::success());
  EXPECT_THAT(heard(), ElementsAre("delete 77"));
}

TEST_F(Cells, TheMenuDeletesFromThePageOnShow) {
  app().userInfoData.tweet = 5;
  for (const auto& [page, path, count] :
       {std::tuple{"closeSpaceTweet", "/closespace/delete.php", 5},
        {"favoriteTweet", "/openspace/delete.php", 5},
        {"home", "/timeline/destroy.php", 4}}) {
    app().G.nowPage = page;
    add(1, R"({"user_id":1})");
    tap("icon/menu.png");
    tap("DeleteVoice");
    settle();
    EXPECT_THAT(heard(), ElementsAre("delete 1"));
    http().last(path).reply(Reply::success());
    EXPECT_EQ(app().userInfoData.tweet, count) << page;
    clear();
  }
}

TEST_F(Cells, TheVoicePageAndASpaceLinkGetTheirIds) {
  struct Spy : Scene {
    explicit Spy(Json& seen) : seen(seen) {}
    void enterScene(const Json& params) override { seen = params; }
    Json& seen;
  };
  Json params;
  for (const char* name : {"Controller.singleComment", "Controller.openspace"}) {
    scenes().add(name, [&] { return std::make_unique<Spy>(params); });
  }
  app().G.nowPage = "home";
  add(1);
  tap("icon/menu.png");
  tap("VoicePage");
  settle();
  EXPECT_EQ(params["mid"].intOr(), 101);

  add(2, R"({"type":4,"status":"42","space_name":"","space_pastlog_date":"2026-01-01"})");
  tap("Space");
  settle();
  EXPECT_EQ(params, Json::parse(R"({"sid":"42","type":"pastSpace"})"));
  EXPECT_EQ(app().G.openspace_id, SpaceId(42));

  // In a reply thread the link leads into the older room.
  scenes().add("tweet", [&] { return std::make_unique<Spy>(params); });
  const PostCell reply =
      cells().createReply(page_, record(3, R"({"type":4,"status":"43","space_name":"Old"})"));
  reply.group.setY(900);
  wait(50);
  tap("Old");
  settle();
  EXPECT_EQ(scene(), "tweet");
  EXPECT_EQ(params, Json::parse(R"({"space_id":"43"})"));
  EXPECT_EQ(app().G.openspace_id, SpaceId(43));
}

TEST_F(Cells, EveryEndOfAReplyReleasesWhatItHeld) {
  const std::pair<Action, bool> endings[] = {
      {[&] { tap("Cancel"); }, true},
      {[&] { back(); }, true},
      {[&] { app().G.recEndAction.runOnce(); }, false},
      {[&] { cells().replyRemove(true); }, false},
      {[&] { app().G.filter_closespace_reply.removeSelf(); }, true},
  };
  add(1);
  const auto filter = ui::createBlackFilter(page_, app().screen()).hidden();
  app().G.filter_closespace_reply = filter;
  for (const auto& [end, clearsId] : endings) {
    tap("icon/reply.png");
    waitFor("ReplyComment");
    EXPECT_EQ(app().G.replyID, PostId(1));
    EXPECT_TRUE(filter.isVisible() && get<contracts::Notifications>().stop && !app().G.swipe);
    end();
    settle();
    EXPECT_FALSE(shows("ReplyComment"));
    EXPECT_FALSE(filter.isVisible() || get<contracts::Notifications>().stop || !app().G.swipe);
    EXPECT_EQ(get<core::BackLibrary>().check(), 0);
    EXPECT_EQ(!app().G.replyID, clearsId);
  }
}

TEST_F(Cells, TheReplyBoxAddressesThePosterInJapaneseUnlessTheUserReadsEnglish) {
  add(1);
  for (const auto& [language, shown] :
       {std::pair{"ja", "Benさんに"}, {"", "Benさんに"}, {"en", "Ben"}}) {
    app().isLanguage = language;
    tap("icon/reply.png");
    settle();
    EXPECT_TRUE(shows(shown)) << language;
    back();
    settle();
  }
}

TEST_F(Cells, AGuestCannotReply) {
  app().userInfoData.status = "0";
  add(1);
  tap("icon/reply.png");
  EXPECT_FALSE(cells().replyGroup());
  EXPECT_FALSE(app().G.replyID);
}

TEST_F(Cells, TheViewerSharesTheCellsCountsAndVoice) {
  app().G.nowPage = "home";
  add(1, kPictureWithVoice);
  tap("picture");
  settle();
  EXPECT_EQ(find("largePicture").contentBounds(), Rect(0, 388, 640, 320));
  tap("Btn/svLikeBtn.png");
  wait(2000);
  tap(kPlay);
  wait(300);
  EXPECT_THAT(heard(), IsEmpty());
  back();
  settle();
  EXPECT_TRUE(shows("icon/gooded.png"));
  // The voice that began in the viewer stops with it, and the list never hears of it.
  EXPECT_FALSE(get<playback::Player>().outsideRecording);
  EXPECT_THAT(heard(), IsEmpty());

  // A voice that ends under the viewer leaves neither the cell nor the list waiting.
  tap(kPlay);
  wait(100);
  tap("picture");
  wait(3000);
  EXPECT_THAT(heard(), ElementsAre("start 1", "forced 1"));
  EXPECT_FALSE(shows(kStop));
}

TEST_F(Cells, TheViewerClosesWhenItsPostIsDeletedOrItsPageOpened) {
  struct Still : Scene {};
  scenes().add("Controller.singleComment", [] { return std::make_unique<Still>(); });
  app().G.nowPage = "home";
  add(1, R"({"type":2,"status":"http://server.test/p-normal.png","user_id":1})");
  tap("picture");
  settle();
  tap("ver3_openspace/menuBtnBg.png");
  tap("DeleteVoice");
  settle();
  EXPECT_THAT(heard(), ElementsAre("delete 1"));
  EXPECT_FALSE(shows("largePicture"));
  EXPECT_FALSE(cells().deleteActionEnd);

  // A menu cancelled in the viewer leaves nothing behind for the next one.
  add(2, kPicture);
  tap("picture");
  settle();
  tap("ver3_openspace/menuBtnBg.png");
  back();
  back();
  settle();
  EXPECT_FALSE(cells().menuAction);

  tap("picture");
  settle();
  tap("ver3_openspace/menuBtnBg.png");
  tap("VoicePage");
  settle();
  EXPECT_EQ(scene(), "Controller.singleComment");
  EXPECT_FALSE(shows("largePicture"));
}

TEST_F(Cells, TheOneShotListenersHearOneAnswerAndAPostWithoutMidSendsNothing) {
  int answers = 0;
  cells().tlPostGoodListener.set(lifetime(), [&] { ++answers; });
  cells().tlDeleteRevoiveListener.set(lifetime(), [&] { answers += 10; });
  for (const int mid : {5, 6}) {
    postcells::tlPostGood(app(), PostId(mid));
    http().last("/timeline/post_good.php").reply(Reply::success());
    postcells::tlDeleteRevoive(app(), PostId(mid));
    http().last("/timeline/destroy.php").reply(Reply::success());
  }
  EXPECT_EQ(answers, 11);

  postcells::tlDeleteGood(app(), PostId());
  postcells::tlDeleteRevoive(app(), PostId());
  settle();
  EXPECT_EQ(http().count("/timeline/delete_good.php"), 0);
  EXPECT_EQ(http().count("/timeline/destroy.php"), 2);
}

TEST_F(Cells, TwoFingersZoomTheLargePictureAndTheLastOneDragsIt) {
  add(1, kPicture);
  tap("picture");
  settle();
  const DisplayObject picture = find("largePicture");
  const Point center = picture.position();
  Input& input = stage().input();
  input.touch(TouchPhase::began, {270, 550}, 0);
  input.touch(TouchPhase::began, {370, 550}, 1);
  input.touch(TouchPhase::moved, {470, 550}, 1);
  input.touch(TouchPhase::ended, {470, 550}, 1);
  EXPECT_DOUBLE_EQ(picture.xScale(), 2);
  input.touch(TouchPhase::moved, {270, 650}, 0);
  input.touch(TouchPhase::ended, {270, 650}, 0);
  EXPECT_EQ(picture.position(), center + Point(0, 100));
}

TEST_F(Cells, TheViewerAloneSurvivesALostPictureAndHandsOverAReply) {
  app().G.nowPage = "lib.userpageCreate";
  http().fail("/p-large.png");
  std::string steps;
  const auto show = [&] {
    postcells::showLargePic(app(), lifetime(), record(1, kPicture),
                            {.controllerReply = [&] { steps += "opened "; },
                             .endedAction = [&] { steps += "closed"; }});
    settle();
  };
  show();
  tap({320, 500});
  settle();
  EXPECT_FALSE(shows("Btn/svReplyBtn.png"));

  show();
  tap("Btn/svReplyBtn.png");
  settle();
  EXPECT_EQ(app().G.replyID, PostId(101));
  EXPECT_EQ(app().G.userpagePictureGroup, cells().replyGroup());
  back();
  EXPECT_EQ(steps, "opened closed");
}

TEST_F(Cells, AUserPagePictureFillsTheScreenAndItsRecordKeepsTheCounts) {
  app().G.nowPage = "lib.userpageCreate";
  // Not a ".png" and yet the picture, since a plain picture keeps it in `status`.
  http().serve("/p-normal.jpg", png({320, 640}));
  const PostPtr post = record(1, R"({"type":2,"status":"http://server.test/p-normal.jpg",
                                     "favorite_count":4,"favorited":false})");
  const auto show = [&] {
    postcells::setComment_picture(app(), lifetime(), post);
    settle();
  };
  show();
  EXPECT_EQ(find("largePicture").contentBounds(), Rect(36, 0, 568, 1136));
  EXPECT_TRUE(shows("Btn/svReplyBtn.png"));
  EXPECT_TRUE(shows("Btn/svRevoiceBtn.png"));
  tap("Btn/svLikeBtn.png");
  settle();
  EXPECT_TRUE(post->favorited);
  EXPECT_EQ(post->favorite_count, 5);
  back();
  settle();

  show();
  EXPECT_TRUE(shows("5"));
  tap("Btn/svLikePushed.png");
  settle();
  EXPECT_EQ(post->favorite_count, 4);
  EXPECT_EQ(http().last("/timeline/delete_good.php").field("mid"), "101");
}

TEST_F(Cells, TheRequestsThatNoCellMakesSendTheirFields) {
  postcells::destroyFav(app(), PostId(5));
  const SentRequest& undo = http().last("/timeline/favorite_destroy.php");
  expectFieldOrder(undo, {"token", "uid", "language", "mid"});
  EXPECT_EQ(undo.field("mid"), "5");

  postcells::closespaceGood(app(), PostId(6));
  const SentRequest& good = http().last("/closespace/favorite.php");
  expectFieldOrder(good, {"token", "uid", "language", "tweet_id", "sid"});
  EXPECT_EQ(good.field("tweet_id"), "6");
  EXPECT_EQ(good.field("sid"), "40");
}

// The user page's viewer sends no language, and its menu is the same on every page.
TEST_F(Cells, AUserPagePictureSendsItsOwnRequests) {
  app().G.nowPage = "lib.userpageCreate";
  app().G.target_uid = {UserId(1)};
  app().userInfoData.tweet = 5;
  const auto own = [&](const std::string& path, const char* id,
                       std::initializer_list<const char*> order) {
    SentRequest& request = http().last(path);
    expectFieldOrder(request, order);
    EXPECT_FALSE(request.has("language")) << path;
    EXPECT_EQ(request.field(*std::prev(order.end())), id) << path;
    return &request;
  };
  const PostPtr post =
      record(1, R"({"type":2,"status":"http://server.test/p-normal.png","original_mid":77,
                   "revoiced":true})");
  postcells::setComment_picture(app(), lifetime(), post);
  settle();
  tap("Btn/svLikeBtn.png");
  own("/timeline/post_good.php", "101", {"token", "uid", "mid"});
  wait(2000);
  tap("Btn/svLikePushed.png");
  own("/timeline/delete_good.php", "101", {"token", "uid", "mid"});

  tap("Btn/svRevoicePushed.png");
  tap("DeleteRevoice");
  settle();
  SentRequest* undo = own("/timeline/destroy.php", "77", {"token", "uid", "mid"});
  EXPECT_EQ(app().userInfoData.tweet, 5);
  undo->reply(Reply::success());
  EXPECT_EQ(app().userInfoData.tweet, 4);
  EXPECT_THAT(heard(), IsEmpty());

  // The bar places its pictures by their corners, and the menu takes touches a little to the left.
  EXPECT_EQ(find("Btn/svReplyBtn.png").contentBounds().at(Anchor::topLeft),
            Point(W * 0.1, app().H - 60));
  tap({W * 0.8 - 20, app().H - 10});
  settle();
  EXPECT_TRUE(shows("ReportInappropriate_3"));
  EXPECT_TRUE(shows("VoicePage"));
  EXPECT_TRUE(shows("ShareVoice"));
  EXPECT_FALSE(shows("Reply"));
  back();
  back();
  settle();

  postcells::setComment_picture(app(), lifetime(), record(2, R"({"type":2,"user_id":1,
      "status":"http://server.test/p-normal.png","original_mid":78})"));
  settle();
  tap("ver3_openspace/menuBtnBg.png");
  tap("DeleteVoice");
  settle();
  own("/timeline/destroy.php", "78", {"token", "uid", "mid"})->reply(Reply::success());
  EXPECT_EQ(app().userInfoData.tweet, 3);
  EXPECT_THAT(heard(), IsEmpty());
  EXPECT_TRUE(shows("largePicture"));

  // Its reply box lets the in-app notices go on.
  tap("Btn/svReplyBtn.png");
  settle();
  EXPECT_EQ(app().G.replyID, PostId(102));
  EXPECT_TRUE(cells().replyGroup());
  EXPECT_FALSE(get<contracts::Notifications>().stop);
  back();
  settle();

  // A voice of no length shows 0 seconds, where a cell shows 1.
  postcells::setComment_picture(
      app(), lifetime(),
      record(3, R"({"type":3,"sub_status":"http://server.test/p-normal.png","duration":"0"})"));
  settle();
  EXPECT_TRUE(shows("0"));
}

}  // namespace
}  // namespace vx::test
