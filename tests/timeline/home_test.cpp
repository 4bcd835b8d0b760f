#include "contracts/players.h"
#include "core/back_library.h"
#include "core/scene_library.h"
#include "core/session.h"
#include "platform/display/node.h"
#include "recording/post_comment.h"
#include "timeline/card/scroll_play_controller.h"
#include "timeline/card/timeline_comment_view.h"
#include "timeline/fixture.h"
#include "timeline/home/home_view.h"
#include "timeline/home/timeline_view.h"
#include "timeline/timeline.h"

namespace vx::test {
namespace {

using timeline::Timeline;

int countNodes(const Node& node) {
  int count = 1;
  for (const auto& child : node.children) count += countNodes(*child);
  return count;
}

struct HomeTabs : HomeTest {
  bool onTimeline() { return shows("recButton"); }
  std::string remembered() { return files().readText("1/home.txt").value_or(""); }
};

TEST_F(HomeTabs, OpensOnTheTabSeenLastAndElseOnTheSpaces) {
  files().writeText("1/home.txt", "4");
  open("home");
  EXPECT_TRUE(shows("icon/homeBtn.png"));
  EXPECT_EQ(remembered(), "4");
  // The timeline is not asked for before its tab shows; the portal is, once, with home.
  EXPECT_EQ(http().count(kFeed), 0);
  EXPECT_EQ(http().count("/portal/get.php"), 1);

  tap("HomeTabTimeline");
  EXPECT_FALSE(device().idleTimerEnabled);
  scenes().clear();
  open("home");
  EXPECT_TRUE(onTimeline());

  tap("HomeTabPortal");
  EXPECT_TRUE(device().idleTimerEnabled);
  EXPECT_EQ(http().count("/portal/get.php"), 2);
  back();
  EXPECT_EQ(get<core::BackLibrary>().check(), 1);
}

TEST_F(HomeTabs, TheRecorderBarOffersTheVideoLibrary) {
  openTimeline(postsFrom(3, 3));
  tap("postVideo");
  tap("ChooseFromAlbum");
  wait(200);
  EXPECT_EQ(device().pickers.back(), MediaSource::videoLibrary);
}

// A page whose contents, and with them its back entry, have gone is still left by the back key.
TEST_F(HomeTabs, BackLeavesAPageThatHasLostItsOwnBackEntry) {
  struct Emptied : Scene {
    explicit Emptied(App& app) : app(app) {}
    void enterScene(const Json&) override { app.get<core::SceneLibrary>().saveScene({"emptied"}); }
    App& app;
  };
  scenes().add("emptied", [this] { return std::make_unique<Emptied>(app()); });
  open("home");
  open("emptied");
  back();
  settle();
  EXPECT_EQ(scene(), "home");
}

TEST_F(HomeTabs, AShortDragSlidesBackAndNoSwipeLeavesTheThreePages) {
  openTimeline({post(1)});
  const double x = find("post 1").contentBounds().x;
  for (const double distance : {39.0, 39.0, -200.0}) {
    drag(kMiddle, {distance, 0});
    settle();
    EXPECT_EQ(find("post 1").contentBounds().x, x);
  }
  for (const char* expected : {"2", "1", "1"}) {
    drag({200, 900}, {40, 0});
    settle();
    EXPECT_EQ(remembered(), expected);
  }
}

TEST_F(HomeTabs, TheBarsGiveWayWhileTheUserReadsOn) {
  openTimeline(postsFrom(9, 9));
  drag(kMiddle, {0, -400});
  settle();
  EXPECT_FALSE(shows("HomeTabTimeline"));
  EXPECT_FALSE(onTimeline());
  drag(kMiddle, {0, 60});
  tap("HomeTabTimeline");
  settle();
  EXPECT_TRUE(shows("post 9"));
  EXPECT_TRUE(onTimeline());
}

TEST_F(HomeTabs, TheStartTabIsWrittenOnlyWhenItChanges) {
  using timeline::HomeTab;
  auto& model = get<timeline::HomeModel>();
  std::vector<std::pair<timeline::HomeModelEvent::Name, HomeTab>> heard;
  model.addEventListener(lifetime(), [&](const timeline::HomeModelEvent& event) {
    heard.emplace_back(event.name, event.id);
  });
  files().writeText("1/home.txt", "4");
  model.init();
  EXPECT_EQ(model.id, HomeTab::spaces);
  model.setId(HomeTab::spaces);
  EXPECT_EQ(remembered(), "4");
  model.setId(HomeTab::timeline);
  EXPECT_EQ(remembered(), "3");
  model.setId(static_cast<HomeTab>(7));  // no tab: the lists, and nothing written
  EXPECT_EQ(model.id, HomeTab::spaces);
  EXPECT_EQ(remembered(), "3");
  model.saveId(static_cast<HomeTab>(9));
  EXPECT_EQ(remembered(), "2");

  using enum timeline::HomeModelEvent::Name;
  const std::vector<std::pair<timeline::HomeModelEvent::Name, HomeTab>> expected{
      {getId, HomeTab::spaces},   {setId, HomeTab::spaces},         {saveId, HomeTab::timeline},
      {setId, HomeTab::timeline}, {setId, static_cast<HomeTab>(7)}, {saveId, HomeTab::spaces}};
  EXPECT_EQ(heard, expected);
}

TEST_F(HomeTabs, ARemovedPageTakesItsTabAndTabBarWithIt) {
  using timeline::HomeTab;
  timeline::HomeView frame(app(), stage().sceneLayer().newGroup());
  for (const HomeTab id : {HomeTab::portal, HomeTab::spaces}) {
    const auto contents = frame.setContents({.id = id,
                                             .title = id == HomeTab::portal ? "One" : "Two",
                                             .offIcon = "Images/icon/openspace.png",
                                             .onIcon = "Images/icon/homeBtn.png",
                                             .displayFunction = [] {}});
    contents.page.newText({.text = id == HomeTab::portal ? "page one" : "page two"});
    contents.tabBar.newText({.text = id == HomeTab::portal ? "bar one" : "bar two"});
  }
  frame.contensSelect(HomeTab::portal, true);
  EXPECT_TRUE(shows("bar one"));
  frame.removeContents(HomeTab::portal);
  for (const char* gone : {"One", "page one", "bar one"}) EXPECT_FALSE(shows(gone)) << gone;
  EXPECT_FALSE(frame.getShowContents());
  tap("Two");
  EXPECT_TRUE(shows("bar two"));
}

// Tab n: a 105 x 96 area at (109 n + 50, status bar + 4), its icon 29 further right, its plain
// 18-point title from the status bar + 56; 6 lower where the status bar is not iOS's.
TEST_F(HomeTabs, TheTabButtonsStandAtTheirPlaces) {
  using timeline::HomeTab;
  timeline::HomeView frame(app(), stage().sceneLayer().newGroup());
  const std::vector<std::pair<HomeTab, const char*>> tabs{
      {HomeTab::portal, "One"}, {HomeTab::spaces, "Two"}, {HomeTab::timeline, "Three"}};
  for (const auto& [id, title] : tabs) {
    frame.setContents({.id = id,
                       .title = title,
                       .offIcon = "Images/icon/timeline.png",
                       .onIcon = "Images/icon/timelineBtn.png"});
  }
  frame.contensSelect(HomeTab::spaces, true);
  const auto plainSize = [this](const char* text) {
    const Text probe = stage().sceneLayer().newText({.text = text, .size = 18});
    const Size size = probe.size();
    probe.removeSelf();
    return size;
  };
  constexpr double kLower = 6;
  for (const auto& [id, title] : tabs) {
    const double n = static_cast<int>(id);
    const Rect name = find(title).contentBounds();
    EXPECT_EQ(name.y, SH + 56 + kLower) << title;
    EXPECT_EQ(name.size(), plainSize(title)) << title;
    tap({109 * n + 50 + 2, SH + 4 + 2});
    EXPECT_EQ(frame.getShowContents(), id) << title;
  }
  EXPECT_EQ(find("icon/timelineBtn.png").contentBounds().at(Anchor::topLeft),
            Point(109 * 3 + 79, SH + 4 + kLower));
}

// The three hooks are optional; selecting the page on show again, by its tab or by a caller, takes
// it to its top.
TEST_F(HomeTabs, AHookLeftOutDoesNothingAndTheShownPageGoesBackToItsTop) {
  using timeline::HomeTab;
  timeline::HomeView frame(app(), stage().sceneLayer().newGroup());
  int tops = 0;
  frame.setContents({.id = HomeTab::portal,
                     .title = "One",
                     .offIcon = "Images/icon/openspace.png",
                     .onIcon = "Images/icon/homeBtn.png"});
  frame.setContents({.id = HomeTab::spaces,
                     .title = "Two",
                     .offIcon = "Images/icon/openspace.png",
                     .onIcon = "Images/icon/homeBtn.png",
                     .scrollTop = [&] { ++tops; }});
  frame.contensSelect(HomeTab::portal, true);
  tap("One");
  tap("Two");
  EXPECT_EQ(tops, 0);
  tap("Two");
  EXPECT_EQ(tops, 1);
  frame.contensSelect(HomeTab::spaces);
  EXPECT_EQ(tops, 2);
  tap("One");
  EXPECT_EQ(frame.getShowContents(), HomeTab::portal);
}

// The watch looks on every third frame and tells where the list is; a move of 10 px or less since
// the last turn is no turn, and near the top the bars always come down.
TEST_F(HomeTabs, TheScrollWatchTellsWhereTheListIsAndWhichWayItTurned) {
  using enum timeline::TimelineViewEvent::Transition;
  const Group page = stage().sceneLayer().newGroup();
  timeline::TimelineView view(app(), page);
  std::vector<timeline::TimelineViewEvent> events;
  view.addEventListener(page.lifetime(),
                        [&](const timeline::TimelineViewEvent& event) { events.push_back(event); });
  // Between the title bar and the recorder bar.
  EXPECT_EQ(view.scrollView().contentBounds(), Rect(0, SH + 104, W, app().H - 300));
  view.addRuntimeListener();
  wait(30 * Timers::kFrameTime);
  EXPECT_NEAR(static_cast<double>(events.size()), 10, 1);

  struct Case {
    double position;
    std::optional<timeline::TimelineViewEvent::Transition> transition;
  };
  for (const Case& step : {Case{-50, down}, Case{-300, up}, Case{-305, std::nullopt},
                           Case{-290, std::nullopt}, Case{-289, down}, Case{-600, up}}) {
    SCOPED_TRACE(step.position);
    view.scrollView().scrollToPosition(step.position);
    events.clear();
    wait(3 * Timers::kFrameTime);
    ASSERT_EQ(events.size(), 1U);
    EXPECT_EQ(events[0].y, step.position);
    EXPECT_EQ(events[0].transition, step.transition);
  }
  view.removeRuntimeListener();
  events.clear();
  wait(30 * Timers::kFrameTime);
  EXPECT_TRUE(events.empty());
}

// Nothing plays on behind the flip-book composer, not even for the moment it opens.
TEST_F(HomeTabs, TheFlipBookShortcutStopsTheCardsBeforeTheComposerOpens) {
  openTimeline({post(1)});
  const Scope watcher;
  std::vector<std::string> stoppedOn;
  get<timeline::TimelineCommentView>().players.add(watcher.lifetime(),
                                                   [&] { stoppedOn.push_back(scene()); });
  tap("postFlipBook");
  settle();
  EXPECT_EQ(scene(), "Controller.mangaUpload");
  ASSERT_FALSE(stoppedOn.empty());
  EXPECT_EQ(stoppedOn, std::vector<std::string>(stoppedOn.size(), "home"));
}

// A first-run hint leaves the playlist bar answering above its dimming, whether the bar came up
// before the hint or after it.
TEST_F(HomeTabs, TheFirstRunHintLeavesThePlaylistBarAnswering) {
  const Json list =
      Json::object({{"playlist_id", "3"}, {"title", "No. 3"}, {"link", "http://s/3"}});
  const Json track = Json::object({{"track", 1},
                                   {"status", "http://server.test/3_1.wav"},
                                   {"duration", 30},
                                   {"duration_count", 0}});
  http().reply("/playlist/playlist_listview.php",
               Json::object({{"playlist", Json::array({list})}}));
  http().reply("/playlist/playlist_view.php", Json::object({{"playlist", Json::array({list})}}));
  http().reply("/playlist/playlist_play.php",
               Json::object({{"playlist",
                              Json::object({{"voice", Json::array({track})}, {"voice_num", 1}})}}));
  http().serve("/3_1.wav", toneWav(30));
  for (const bool barFirst : {true, false}) {
    SCOPED_TRACE(barFirst);
    files().deleteDocument("1/tutorial.txt");
    scenes().clear();
    open("home");
    if (!barFirst) wait(2000);
    get<contracts::Players>().openPlaylist(PlaylistId(3));
    settle();
    back();
    wait(2000);
    ASSERT_TRUE(shows("tutorialTalk"));
    tap("PlaylistStoping");
    settle();
    EXPECT_FALSE(shows("playlist bar"));
    EXPECT_FALSE(speaker().isPlaying());
    tap("OK");
    settle();
  }
}

struct HomeTimeline : HomeTest {};

TEST_F(HomeTimeline,
       AddsOlderPostsBelowAndNewerOnesAboveWithoutMovingTheReaderUntilTheTabIsSelectedAgain) {
  openTimeline({post(20), post(19), post(19)});
  const double top = yOf("post 20");
  drag(kMiddle, {0, -590});
  drag(kMiddle, {0, -300});
  EXPECT_EQ(http().last(kFeed).field("max_id"), "19");
  http().last(kFeed).reply(feed({post(19), post(18)}));
  settle();
  drag(kMiddle, {0, -200});
  settle();
  EXPECT_EQ(yOf("post 18") - yOf("post 19"), 720);
  drag(kMiddle, {0, -200});

  const double place = yOf("post 18");
  waitUntil([&] { return http().last(kFeed).has("since_id"); });
  EXPECT_EQ(http().last(kFeed).field("since_id"), "20");
  http().last(kFeed).reply(feed(postsFrom(30, 11)));
  settle();
  EXPECT_NEAR(yOf("post 18"), place, 0.01);

  open("Controller.singleComment");
  back();
  settle();
  EXPECT_NEAR(yOf("post 18"), place, 0.01);

  // A link to the tab on show selects it again, which takes the list to its top.
  open("Controller.singleComment");
  openLink("voxiro://open?page=home&status=3");
  settle();
  EXPECT_NEAR(yOf("post 30"), top, 0.01);
}

TEST_F(HomeTimeline, ASecondFirstPageReplacesTheCards) {
  openTimeline({post(5), post(4)});
  const double top = yOf("post 5");
  get<Timeline>().set(Timeline::Mode::first);
  http().last(kFeed).reply(feed({post(3)}));
  settle();
  EXPECT_EQ(yOf("post 3"), top);
  EXPECT_FALSE(shows("post 5"));
  EXPECT_FALSE(shows("post 4"));
}

TEST_F(HomeTimeline, ADamagedReplyChangesNothingAndEndsTheLoading) {
  openTimeline({post(5)});
  for (const Reply& damaged : {Reply("<html>"), Reply::failure(), Reply(R"({"tweets":7})")}) {
    get<Timeline>().set(Timeline::Mode::first);
    EXPECT_TRUE(shows("Loading"));
    http().last(kFeed).reply(damaged);
    EXPECT_FALSE(shows("Loading"));
    EXPECT_TRUE(shows("post 5"));
  }
  get<Timeline>().getNewly();
  EXPECT_EQ(http().last(kFeed).field("since_id"), "5");
}

TEST_F(HomeTimeline, IsLoadedAfreshOnEntryWhenMarked) {
  openTimeline({post(5)});
  open("Controller.singleComment");
  get<Timeline>().isReload = true;
  http().reply(kFeed, feed({post(2)}).with("popup", true));
  back();
  waitFor("ShowingPopularPosts");
  EXPECT_TRUE(shows("post 2"));
  EXPECT_FALSE(shows("post 5"));

  waitUntilGone("ShowingPopularPosts");
  get<Timeline>().getNewly();
  wait(500);
  EXPECT_FALSE(shows("ShowingPopularPosts"));
}

TEST_F(HomeTimeline, TheNextTickMakesUpForAFailedReload) {
  openTimeline({post(5)});
  get<Timeline>().isReload = true;
  http().replyOnce(kFeed, Reply::failure());
  open("home");
  settle();
  EXPECT_FALSE(shows("post 5"));
  http().reply(kFeed, feed({post(5)}));
  waitFor("post 5");
}

TEST_F(HomeTimeline, DeletingClosesTheGapOfEveryRowOfThePost) {
  const Json revoiced = ownPost(7).with("original_mid", 9).with("revoiced_user_name", "Ben");
  openTimeline({revoiced, ownPost(7), post(6)});
  // A visit to the post page must not cut the list off from its cards.
  choose("VoicePage");
  back();
  settle();
  choose("DeleteVoice");
  EXPECT_EQ(http().last("/timeline/destroy.php").field("mid"), "7");
  EXPECT_FALSE(shows("post 7"));
  EXPECT_LT(yOf("post 6"), 200);
}

TEST_F(HomeTimeline, ThePostingBarClosesWhenThePostIsRefused) {
  openTimeline({post(1)});
  get<recording::PostComment>().post({.type = recording::PostKind::stamp, .status = "3"});
  settle();
  EXPECT_TRUE(shows("Loading_2"));
  http().last("/timeline/update.php").reply(Reply::failure());
  settle();
  EXPECT_FALSE(shows("Loading_2"));
}

// What is done on a card reaches the timeline's listeners, but not while a post page handles it.
TEST_F(HomeTimeline, PassesOnTheCardsNewsExceptFromAPostPage) {
  using Name = timeline::CardEvent::Name;
  openTimeline({post(7)});
  std::vector<Name> heard;
  get<Timeline>().addEventListener(
      lifetime(), [&](const timeline::CardEvent& event) { heard.push_back(event.name); });
  tap("timeline/goodicon.png");
  EXPECT_EQ(heard, std::vector<Name>({Name::favorite}));
  wait(1500);  // for the toast

  choose("VoicePage");
  tap("timeline/goodiconpushed.png");
  back();
  settle();
  tap("timeline/goodicon.png");
  EXPECT_EQ(heard, std::vector<Name>({Name::favorite, Name::favorite}));
}

TEST_F(HomeTimeline, ALongListLaysOutNoMoreThanAShortOne) {
  const auto nodesWhileReading = [&](int posts) {
    scenes().clear();
    openTimeline(postsFrom(posts, posts));
    for (int i = 0; i < 10; ++i) drag({320, 900}, {0, -720});
    settle();
    return countNodes(stage().root());
  };
  const int few = nodesWhileReading(20);
  EXPECT_NEAR(nodesWhileReading(1000), few, few / 10);
}

struct AutoPlay : HomeTest {
  AutoPlay() {
    for (const char* voice : {"/voice1.wav", "/voice2.wav"}) http().serve(voice, toneWav(0.5));
  }
};

TEST_F(AutoPlay, TheCardOnTheLinePlaysAloneAfterAWait) {
  openTimeline({post(2), post(1), post(0, {{"type", -1}})});
  EXPECT_FALSE(speaker().isPlaying());
  settle();
  EXPECT_TRUE(speaker().isPlaying("voice2.wav"));

  drag(kMiddle, {0, -500});
  wait(200);
  EXPECT_TRUE(speaker().isPlaying("voice1.wav"));
  EXPECT_EQ(speaker().sounding(), 1);

  // A card that the user has stopped stays silent while it is on the line.
  tap(kMiddle);
  wait(4000);
  EXPECT_FALSE(speaker().isPlaying());
}

TEST_F(AutoPlay, ACardOnTheLineStartsOnTheTickAfterItsWait) {
  constexpr double kTick = 5 * Timers::kFrameTime;
  // Home counts from the tick after the one that found the card, so nothing starts before the
  // 19th; the other lists start on the 18th.
  for (const auto& [countsFromSecondTick, tick] : {std::pair{false, 18}, std::pair{true, 19}}) {
    SCOPED_TRACE(tick);
    const Group page = stage().sceneLayer().newGroup();
    timeline::CardList list(app(), ScrollView(page, {.frame = app().screen()}));
    list.append({PostRecord::read(post(1))});
    settle();  // for the card's voice
    timeline::ScrollPlayController controller(app(), list, {countsFromSecondTick});
    controller.start();
    wait(kTick * (tick - 1) + kTick / 2);
    EXPECT_FALSE(speaker().isPlaying());
    wait(kTick);
    EXPECT_TRUE(speaker().isPlaying("voice1.wav"));
    controller.stop();
    get<timeline::TimelineCommentView>().stopAllCard();
    page.removeSelf();
    settle();
  }
}

TEST_F(AutoPlay, WaitsWhileItIsHeldAndEndsWithTheTab) {
  Scope sheet;
  get<contracts::Timeline>().scrollControllerPause.hold(sheet);
  openTimeline({post(2)});
  wait(4000);
  EXPECT_FALSE(speaker().isPlaying());
  sheet.end();
  waitUntil([&] { return speaker().isPlaying(); });

  tap("HomeTabPortal");
  wait(4000);
  EXPECT_FALSE(speaker().isPlaying());
  scenes().clear();
  EXPECT_TRUE(get<timeline::TimelineCommentView>().players.empty());
}

TEST_F(AutoPlay, ADubbedVoiceSoundsOnceWithThePost) {
  openTimeline({post(2, {{"additional_status", "http://server.test/voice1.wav"}})});
  waitUntil([&] { return speaker().isPlaying("voice2.wav"); });
  EXPECT_EQ(speaker().sounding("voice1.wav"), 1);
}

}  // namespace
}  // namespace vx::test
