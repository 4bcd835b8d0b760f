#include "recording/rec_button.h"

#include <gmock/gmock.h>

#include "contracts/notifications.h"
#include "contracts/timeline.h"
#include "core/back_library.h"
#include "platform/display/node.h"
#include "playback/player.h"
#include "postcells/reply_box.h"
#include "recording/post_comment.h"
#include "recording/record_setting_view.h"
#include "support/spied_sharing.h"
#include "support/test_app.h"

namespace vx::test {
namespace {

using namespace recording;

constexpr auto kVoice = "/voice/upload.php";
constexpr auto kRoomPost = "/openspace/post.php";

template <class Handle>
Handle as(const DisplayObject& object) {
  return Handle(object.node()->weak_from_this());
}

bool within(const Rect& outer, const Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
         inner.bottom() <= outer.bottom();
}

struct Recording : AppTest {
  explicit Recording(const TestOptions& options = {},
                     const std::function<void(Vxconfig&)>& settings = {})
      : AppTest(options) {
    if (settings) configure(settings);
    app().provide<contracts::Sharing, SpiedSharing>();
    signIn();
    app().G.openspace_id = SpaceId(5);
    http().reply(kVoice, R"({"status":"OK","abs_url":"http://m/v.m4a","duration":2})");
    http().reply(kRoomPost, R"({"result":"success","tweet_id":9,"share_url":"http://s/9"})");
    showPage("openspace");
  }

  void showPage(const std::string& name) {
    app().G.nowPage = name;
    page = stage().sceneLayer().newGroup();
    RecButton& recButton = get<RecButton>();
    recButton.set();
    recButton.create(page, name == "home").setPosition({20, app().H - 156});
    recButton.recStartAction.set(lifetime(), [this] { hooks += "start "; });
    recButton.recCancelAction.set(lifetime(), [this] { hooks += "cancel "; });
    recButton.recEndAction.set(lifetime(), [this] { hooks += "end "; });
  }

  // Holds the button, and lets go over an icon of the fan.
  void holdAndPick(const std::string& icon, double time = 2000) {
    press("recButton");
    wait(time);
    moveBy(find("recIcon/" + icon + ".png").contentBounds().center() -
           find("recButton").contentBounds().center());
    release();
  }

  void startSwitchRecording() {
    writeMicType(app(), MicType::switched);
    tap("recButton");
    tap("Recording_Start");
  }

  // Nothing of the recording is left: on screen, on the back stack or among the holds.
  void expectIdle() {
    wait(3000);
    EXPECT_EQ(stage().overlay().numChildren(), 0);
    EXPECT_EQ(get<core::BackLibrary>().check(), 0);
    EXPECT_FALSE(audio().isRecording());
    EXPECT_FALSE(app().G.isCheckRecording);
    EXPECT_FALSE(get<PostComment>().is_Recoding);
    EXPECT_FALSE(get<contracts::Notifications>().stop);
    EXPECT_FALSE(get<contracts::Timeline>().scrollControllerPause);
  }

  // The middle of the settings' title with its picture, which stand as a pair.
  double settingsTitleMiddle() {
    holdAndPick("recordSetting");
    waitFor("MicrophoneType");
    const Rect icon = find("Images/icon/recordSetting.png").contentBounds();
    const Rect title = find("MicrophoneSettings").contentBounds();
    EXPECT_LT(icon.right(), title.x);
    EXPECT_NEAR(icon.center().y, title.center().y, 1);
    return (icon.x + title.right()) / 2;
  }

  Owned<Group> page;
  std::string hooks;
};

TEST_F(Recording, AHoldPostsToTheRoom) {
  app().G.recEndAction.add(lifetime(), [this] { hooks += "shared"; });
  press("recButton");
  moveBy({-3, -3}, 5);  // while the icons still lie under the finger
  wait(2000);
  EXPECT_TRUE(app().G.isCheckRecording);
  EXPECT_TRUE(get<PostComment>().is_Recoding);
  release();
  expectIdle();
  EXPECT_EQ(hooks, "start cancel end shared");
  EXPECT_EQ(http().last(kVoice).field("effect"), "no");
  EXPECT_EQ(http().last(kRoomPost).field("sid"), "5");
  EXPECT_EQ(http().last(kRoomPost).field("micType"), "ForTalking");
  EXPECT_TRUE(get<SpiedSharing>().sheets.empty());
}

TEST_F(Recording, TheFanChoosesTheEffectOrCancels) {
  for (const auto& [icon, effect] : {std::pair("kobito", "female"), std::pair("giant", "male"),
                                     std::pair("robot", "robot"), std::pair("echo", "echo")}) {
    holdAndPick(std::string("voice_filter_") + icon);
    EXPECT_EQ(http().last(kVoice).field("effect"), effect);
    wait(600);
  }
  holdAndPick("voice_filter_cancel");
  expectIdle();
  EXPECT_EQ(http().count(kVoice), 4);
}

TEST_F(Recording, AFanThatReopensWhileItFoldsLeavesNothingInTheWay) {
  int taps = 0;
  page.newRect(app().screen()).onTap([&] { ++taps; });
  find("recButton").toFront();
  hold("recButton", 2000);
  hold("recButton", 2000);
  expectIdle();
  EXPECT_EQ(http().count(kVoice), 2);
  tap({W - 80, app().H - 80});
  EXPECT_EQ(taps, 1);
}

// A hold dims all of the screen: the page, what the page drew after its button, and what was
// shown over the page before the press. Only the button and its fan, and the reply and the
// picture that the voice goes with, stand clear above it, under the bubble and the count.
TEST_F(Recording, AHoldDimsAllButTheButtonTheReplyAndThePicture) {
  int taps = 0;
  const Shape card = page.newRect({100, 300, 300, 200});
  page.insert(0, card);
  card.onTap([&] { ++taps; });
  const Shape drawnAfter = page.newRect({400, 800, 200, 80});
  const Group notice = stage().newGroup();
  const Shape banner = notice.newRect({60, 130, 520, 120});
  const Group prompt = stage().newGroup();
  const Shape picture = prompt.newRect({60, 120, 520, 200});
  app().G.setVoiceGroup = prompt;
  app().G.picVoice = true;
  get<postcells::ReplyBox>().open({.replyId = PostId(70), .userName = "Ben"});
  settle();

  press("recButton");
  wait(2000);
  const std::vector<Sight> shown = sightsOn(stage());
  const auto isDimming = [&](const Sight& sight) {
    return std::holds_alternative<ShapeContent>(sight.object.node()->content) &&
           as<Shape>(sight.object).fillColor() == Color::grey(0, 220) &&
           within(sight.object.contentBounds(), app().screen());
  };
  const auto last = std::ranges::find_if(shown.rbegin(), shown.rend(), isDimming);
  ASSERT_NE(last, shown.rend());
  const DisplayObject dimming = last->object;
  const auto depth = [&](const DisplayObject& object) {
    const auto found = std::ranges::find(shown, object, &Sight::object);
    EXPECT_NE(found, shown.end());
    return found - shown.begin();
  };
  for (const Shape& under : {card, drawnAfter, banner}) EXPECT_LT(depth(under), depth(dimming));
  for (const char* clear : {"Images/recordingBtn.png", "recIcon/voice_filter_robot.png", "Ben",
                            "recBubble/BubbleRec.png", "Recording_HoldToTalk"}) {
    EXPECT_GT(depth(find(clear)), depth(dimming)) << clear;
  }
  EXPECT_GT(depth(find("recIcon/voice_filter_robot.png")), depth(find("Images/recordingBtn.png")));
  EXPECT_GT(depth(picture), depth(dimming));
  EXPECT_GT(depth(find("Recording_HoldToTalk")), depth(picture));

  release();
  EXPECT_FALSE(dimming.isOnScreen());
  app().G.picVoice = false;
  prompt.removeSelf();
  notice.removeSelf();
  expectIdle();
  EXPECT_EQ(http().last(kRoomPost).field("reply_to"), "70");
  tap({200, 400});
  EXPECT_EQ(taps, 1);
}

TEST_F(Recording, ATapIsTooShortAndASecondOneIsIgnored) {
  waitUntil([&] { return std::fmod(timers().wallTime(), 1) < 0.2; });
  tap("recButton");
  wait(300);
  EXPECT_TRUE(shows("TooShort"));
  back();
  wait(300);
  hooks.clear();
  hold("recButton", 1500);
  EXPECT_EQ(hooks, "");
  expectIdle();
  EXPECT_EQ(http().count(kVoice), 0);
}

TEST_F(Recording, TheTwitterIconLeadsThroughTheEffectScreenToTheShareSheet) {
  holdAndPick("shareTwitter", 3000);
  tap("icon/replayBtn.png");
  EXPECT_TRUE(speaker().isPlaying(".m4a"));
  EXPECT_TRUE(get<PostComment>().is_Recoding);
  tap("ver3_image/echo.png");
  const Point post = find("Post").contentBounds().center();
  tap(post);
  tap(post);
  wait(400);
  EXPECT_FALSE(speaker().isPlaying());
  expectIdle();
  EXPECT_EQ(http().count(kVoice), 1);
  EXPECT_EQ(http().last(kVoice).field("effect"), "echo");
  const auto& sheets = get<SpiedSharing>().sheets;
  ASSERT_EQ(sheets.size(), 1);
  EXPECT_EQ(sheets[0].type, "my_openspace_comment");
  EXPECT_EQ(sheets[0].sns, Sns::twitter);
  EXPECT_EQ(sheets[0].status, 9);
}

TEST_F(Recording, TheSettingsChangeTheModeAndTheButton) {
  EXPECT_EQ(files().readText("1/recordSetting.txt"), "1");
  holdAndPick("recordSetting");
  waitFor("30s");
  tap("ForSong");
  EXPECT_EQ(files().readText("1/recordSetting.txt"), "2");
  back();
  expectIdle();
  tap("recordingBtnForSong.png");
  waitFor("Recording_Start");
  EXPECT_FALSE(audio().isRecording());
}

TEST_F(Recording, AtTheLimitTheRecordingCanStillBePosted) {
  get<RecButton>().recTimeLimit = 2500;
  press("recButton");
  EXPECT_TRUE(shows("/ 2.5s"));
  wait(2100);
  EXPECT_FALSE(audio().isRecording());
  release();
  EXPECT_EQ(http().count(kVoice), 0);
  // The way to the settings is a pale key with the limit's picture and its words on it.
  const Rect key = find("icon/recordOverBg.png").contentBounds();
  for (const char* part : {"ver3_image/recodinLimit.png", "MicrophoneUpdate"}) {
    SCOPED_TRACE(part);
    EXPECT_TRUE(within(key, find(part).contentBounds()));
  }
  EXPECT_LT(find("ver3_image/recodinLimit.png").contentBounds().right(),
            find("MicrophoneUpdate").contentBounds().x);
  tap("MicrophoneUpdate");
  waitFor("MicrophoneType");
  back();
  settle();
  tap("Post_2");
  tap("icon/nextBtn.png");
  expectIdle();
  EXPECT_EQ(http().count(kRoomPost), 1);
}

TEST_F(Recording, ALimitThatWasJumpedOverEndsASwitchRecordingAndCancelStartsAnew) {
  startSwitchRecording();
  wait(3000);
  get<RecButton>().recTimeLimit = 1000;
  settle();
  EXPECT_TRUE(shows("ItCantRecordAnyMore"));
  back();
  settle();
  EXPECT_TRUE(shows("Recording_Start"));
  back();
  expectIdle();
}

TEST_F(Recording, SwitchModesStartTurnsIntoStopOnTheSameKey) {
  writeMicType(app(), MicType::switched);
  tap("recButton");
  waitFor("Recording_Start");
  const DisplayObject key = find("startStop");
  EXPECT_EQ(key.contentBounds(), (Rect{90, SH + 330, W - 180, 90}));
  EXPECT_EQ(find("Cancel").contentBounds().center().y, SH + 440 + 45);
  tap("Recording_Start");
  EXPECT_TRUE(audio().isRecording());
  EXPECT_FALSE(shows("Recording_Start"));
  EXPECT_TRUE(within(find("startStop").contentBounds(), find("Recording_Stop").contentBounds()));
  wait(2000);
  tap("Recording_Stop");
  EXPECT_FALSE(audio().isRecording());
  waitFor("EffectAndTag");
}

// On home the first picked tag stands at the grid's origin, and the field for a typed tag lies
// from the box's left edge, clear of Done, and is scrolled to its place.
TEST_F(Recording, TheEffectScreensTagsHaveTheirPlaces) {
  http().reply("/messagetag/get_trend_tags.php", R"({"events":[],"tags":[{"tag":"cats"}]})");
  showPage("home");
  tap("recButton");
  tap("Recording_Start");
  wait(2000);
  tap("Recording_Stop");
  waitFor("EffectAndTag");
  settle();
  tap("cats");
  wait(1500);
  EXPECT_EQ(find(nth(0, "cats")).contentBounds().center(),
            Point(55 + 129 / 2.0, SH + 260 + 53 / 2.0));

  tap("AddNewTag");
  wait(200);
  const auto field = views().focused();
  ASSERT_TRUE(field);
  const Rect frame = field->options.frame;
  const Rect done = find("Btn/pushed1.png").contentBounds();
  EXPECT_EQ(frame.size(), (Size{W - 180, 70}));
  EXPECT_EQ(field->options.fontSize, 28);
  EXPECT_EQ(frame.x, 55);
  EXPECT_LE(frame.right(), done.x);
  EXPECT_EQ(done.y, 240);
}

// The hint, the limit and the seconds, in both modes, with and without a reply under way.
TEST_F(Recording, TheRecordingsCountStandsRightOfTheMiddleAndMakesRoomForAReply) {
  struct Case {
    MicType mode;
    bool reply;
    double offset;
    const char* hint;
  };
  for (const Case& c : {Case{MicType::hold, false, 0, "Recording_HoldToTalk"},
                        Case{MicType::hold, true, 200, "Recording_HoldToTalk"},
                        Case{MicType::switched, false, 0, "Recording_StartToTalk"},
                        Case{MicType::switched, true, 100, "Recording_StartToTalk"}}) {
    SCOPED_TRACE(c.offset);
    app().G.replyID = c.reply ? PostId(7) : PostId();
    writeMicType(app(), c.mode);
    wait(2000);
    press("recButton");
    waitFor(c.hint);
    const Rect hint = find(c.hint).contentBounds();
    EXPECT_NEAR(hint.center().x, W / 2 + 30, 1);
    EXPECT_NEAR(hint.center().y, SH + 200 + c.offset, 1);
    EXPECT_LT(find("ver3_stampArea/recordIcon.png").contentBounds().right(), hint.x);
    const Rect limit = find("/ 30s").contentBounds();
    EXPECT_NEAR(limit.center().x, W / 2 + 30, 1);
    EXPECT_NEAR(limit.center().y, SH + 280 + c.offset, 1);
    EXPECT_NEAR(find("recordedSeconds").contentBounds().right(), limit.center().x - 105, 1);
    release();
    settle();
    back();
    settle();
  }
}

TEST_F(Recording, ThePageHearsThatASwitchRecordingRunsUntilItStops) {
  startSwitchRecording();
  wait(2000);
  EXPECT_EQ(hooks, "start cancel start ");
  tap("Recording_Stop");
  tap("icon/nextBtn.png");
  EXPECT_EQ(hooks, "start cancel start cancel end ");
}

TEST_F(Recording, CancelAtTheLimitFollowsAModeThatWasChosenMeanwhile) {
  get<RecButton>().recTimeLimit = 1000;
  startSwitchRecording();
  tap("icon/recordOverBg.png");
  tap("ForConversation");
  back();
  settle();
  back();
  expectIdle();
}

TEST_F(Recording, HomesBarIsDimmedUnderTheSettingsAndOnlyForAReplyAfterThem) {
  showPage("home");
  SharedState& G = app().G;
  G.filter_bar = page.newRect({0, 0, W, 100}, Color::grey(0, 100)).hidden();
  G.filter_mytimeline_reply = page.newRect({0, 100, W, 100}, Color::grey(0, 100)).hidden();
  for (const bool reply : {false, true}) {
    SCOPED_TRACE(reply);
    G.replyID = reply ? PostId(7) : PostId();
    get<RecButton>().recTimeLimit = 1000;
    tap("recButton");
    tap("Recording_Start");
    tap("icon/recordOverBg.png");
    settle();
    EXPECT_TRUE(G.filter_bar.isVisible());
    // The reply box's own filter, which the page shows again around a reply.
    G.filter_mytimeline_reply.setVisible(reply);
    back();
    settle();
    EXPECT_EQ(G.filter_bar.isVisible(), reply);
    back();
    settle();
  }
}

TEST_F(Recording, EveryWayOutOfASwitchRecordingLeavesNothingBehind) {
  const std::vector<std::pair<std::string, Action>> ways{
      {"cancel", [&] { tap("Cancel"); }},
      {"back", [&] { back(); }},
      {"app away", [&] { suspend(), wait(40'000), resume(), waitFor("FailedToPost"); }},
      {"settings", [&] { tap("MicrophoneSettings"), tap("ForConversation"), back(); }},
      {"effect screen", [&] { tap("Recording_Stop"), settle(), back(); }},
  };
  for (const auto& [name, leave] : ways) {
    SCOPED_TRACE(name);
    app().G.replyID = PostId(7);
    startSwitchRecording();
    wait(1500);
    leave();
    expectIdle();
    EXPECT_FALSE(app().G.replyID);
  }
  EXPECT_EQ(http().count(kVoice), 0);
}

// Off the rooms and home, the picture that waits for its voice comes back above what covered it.
TEST_F(Recording, CancellingASwitchRecordingBringsAWaitingPictureBackOnATimelinePage) {
  for (const char* name : {"userpage", "openspace"}) {
    SCOPED_TRACE(name);
    showPage(name);
    const Group layer = stage().newGroup();
    app().G.setVoiceGroup = layer.newGroup();
    const Group cover = layer.newGroup();
    app().G.picVoice = true;
    startSwitchRecording();
    tap("Cancel");
    settle();
    const bool timeline = std::string_view(name) == "userpage";
    EXPECT_EQ(layer.children().back().node(), (timeline ? app().G.setVoiceGroup : cover).node());
    layer.removeSelf();
    app().G.picVoice = false;
    wait(3000);
  }
}

TEST_F(Recording, AHoldIsDroppedWhenTheAppOrItsPageGoesAway) {
  press("recButton");
  wait(2000);
  suspend();
  resume();
  release();
  expectIdle();

  press("recButton");
  wait(2000);
  page = Group();
  expectIdle();
  release();
  EXPECT_EQ(http().count(kVoice), 0);
}

TEST_F(Recording, AReplyIsPostedAndClosesItsBoxInBothModes) {
  const std::vector<Action> modes{[&] { hold("recButton", 2000); },
                                  [&] {
                                    startSwitchRecording();
                                    wait(2000);
                                    tap("Recording_Stop");
                                    settle();
                                    tap("Post");
                                  }};
  PostId target(70);
  for (const Action& record : modes) {
    ++target.value;
    get<postcells::ReplyBox>().open({.replyId = target, .userName = "Ben"});
    record();
    expectIdle();
    EXPECT_EQ(http().last(kRoomPost).field("reply_to"), target.text());
    EXPECT_FALSE(app().G.replyID);
  }
}

TEST_F(Recording, AGuestRecordsInARoomButNotInAGroup) {
  app().userInfoData.status = "0";
  hold("recButton", 2000);
  EXPECT_EQ(http().count(kVoice), 1);
  showPage("closeSpaceTweet");
  wait(3000);
  hold("recButton", 2000);
  EXPECT_EQ(http().count(kVoice), 1);
}

TEST_F(Recording, OnlyASoundReplyChangesTheLimit) {
  int updates = 0;
  for (const char* reply : {R"({"result":"success","rec_limit":"45000.7"})",
                            R"({"result":"failure","rec_limit":1})", R"({"result":"success"})"}) {
    http().reply("/users/get_mic_data.php", reply);
    get<RecButton>().getMicData(lifetime(), [&] { ++updates; });
    settle();
  }
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(recLimitLabel(app()), "45s");
  EXPECT_EQ(get<RecButton>().recTimeLimit, 45000);
}

TEST_F(Recording, TheButtonKeepsTheLimitThatItWasSetWith) {
  app().userInfoData.recLimit = 1000;
  press("recButton");
  EXPECT_TRUE(shows("/ 30s"));
  wait(2000);
  EXPECT_TRUE(audio().isRecording());
  release();
  settle();
  EXPECT_EQ(http().count(kVoice), 1);
}

struct RecordingInJapanese : Recording {
  RecordingInJapanese() : Recording({.language = "ja"}) {}
};

TEST_F(Recording, TheSettingsTitleStandsInTheMiddleInEnglish) {
  EXPECT_NEAR(settingsTitleMiddle(), W / 2, 1);
}

TEST_F(RecordingInJapanese, TheSettingsTitleStandsFortyLeftOfTheMiddle) {
  EXPECT_NEAR(settingsTitleMiddle(), W / 2 - 40, 1);
}

TEST_F(RecordingInJapanese, TheLimitReadsInSecondsAndSAsInEnglish) {
  startSwitchRecording();
  EXPECT_TRUE(shows("/ 30s"));
  tap("MicrophoneSettings");
  waitFor("30s");
}

struct RecordingInADebugBuild : Recording {
  RecordingInADebugBuild() : Recording({}, [](Vxconfig& config) { config.isDebug = true; }) {}
};

TEST_F(Recording, AReleaseAsksForNoMoreRecordingTime) {
  get<RecordSettingView>().addTimeOfRecTime();
  settle();
  EXPECT_EQ(http().count("/mic/add_time.php"), 0);
}

// A tool that nothing offers: it asks for more time and shows what it gets.
TEST_F(RecordingInADebugBuild, MoreRecordingTimeShowsInTheSettings) {
  http().reply("/mic/add_time.php", R"({"result":"success","rec_limit":45000})");
  holdAndPick("recordSetting");
  waitFor("30s");
  auto& view = get<RecordSettingView>();
  view.addTimeOfRecTime();
  settle();
  const SentRequest& asked = http().last("/mic/add_time.php");
  expectFieldOrder(asked, {"token", "uid"});
  EXPECT_EQ(asked.field("uid"), "1");
  EXPECT_TRUE(shows("45s"));
  EXPECT_FALSE(shows("30s"));

  http().reply("/mic/add_time.php", R"({"result":"success"})");
  view.addTimeOfRecTime();
  settle();
  EXPECT_TRUE(shows("45s"));
}

struct RecordingOnIos : Recording {
  RecordingOnIos() : Recording({.platform = PlatformKind::ios}) {}
};

TEST_F(RecordingOnIos, AHoldOverAVoiceStartsWithTheFirstMoveAfterAPause) {
  get<playback::Player>().outsideRecording = true;
  hold("recButton", 2000);
  expectIdle();
  EXPECT_EQ(http().count(kVoice), 0);

  press("recButton");
  moveBy({2, 0}, 200);
  EXPECT_FALSE(audio().isRecording());
  moveBy({2, 0}, 200);
  EXPECT_TRUE(audio().isRecording());
  wait(2000);
  release();
  EXPECT_EQ(http().count(kVoice), 1);
}

struct RecordingOnAndroid : Recording {
  RecordingOnAndroid() : Recording({.platform = PlatformKind::android}) {}
};

TEST_F(RecordingOnAndroid, TheReplayPlaysTheFileAndCountsItsSecondsDown) {
  holdAndPick("share", 3000);
  waitFor("icon/replayBtn.png");
  EXPECT_TRUE(shows("3"));
  tap("icon/replayBtn.png");
  EXPECT_TRUE(speaker().isPlaying(".m4a"));
  wait(1000);
  EXPECT_TRUE(shows("2"));
  wait(3000);
  EXPECT_FALSE(speaker().isPlaying());
  EXPECT_TRUE(shows("3"));
  tap("icon/replayBtn.png");
  EXPECT_TRUE(speaker().isPlaying(".m4a"));
  back();
  wait(400);
  EXPECT_FALSE(speaker().isPlaying());
}

}  // namespace
}  // namespace vx::test
