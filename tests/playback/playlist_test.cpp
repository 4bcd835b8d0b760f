// Playlists, from their list to their page and the bar.
#include <gmock/gmock.h>

#include "contracts/players.h"
#include "core/back_library.h"
#include "core/session.h"
#include "core/vxanalysis.h"
#include "playback/playlist_list_model.h"
#include "playback/playlist_model.h"
#include "playback/playlist_scene.h"
#include "support/spied_sharing.h"
#include "support/test_app.h"

namespace vx::test {
namespace {

using testing::ElementsAre;

constexpr auto kList = "/playlist/playlist_listview.php";
constexpr auto kPage = "/playlist/playlist_view.php";
constexpr auto kPlay = "/playlist/playlist_play.php";

Json playlist(int id) {
  return Json::object({{"playlist_id", std::to_string(id)},
                       {"title", "No. " + std::to_string(id)},
                       {"link", "http://s/" + std::to_string(id)}});
}

// The list holds the playlists 3, 8 and 5. Track 2 of playlist 8 is "8_2.wav", a second long.
struct Playlists : AppTest {
  Playlists() {
    signIn();
    http().reply(
        kList, Json::object({{"playlist", Json::array({playlist(3), playlist(8), playlist(5)})}}));
    http().replyWith(kPage, [](const SentRequest& request) {
      const int id = std::stoi(request.field("playlist_id"));
      return Json::object({{"playlist", Json::array({playlist(id)})}});
    });
    http().replyWith(kPlay, [this](const SentRequest& request) { return batch(request); });
    for (int track = 1; track <= 12; ++track) {
      for (const char* id : {"/3", "/8", "/5"}) http().serve(id + file(track), toneWav(1));
    }
    open("Controller.playlist");
  }

  static std::string file(int track) { return '_' + std::to_string(track) + ".wav"; }

  Json batch(const SentRequest& request) const {
    const int num = std::stoi(request.field("num"));
    std::vector<Json> voices;
    for (int track = num + 1; track <= std::min(tracks, num + batchSize); ++track) {
      voices.push_back(Json::object(
          {{"track", track},
           {"status", "http://server.test/" + request.field("playlist_id") + file(track)},
           {"duration", track == 1 ? firstDuration : 1},
           {"duration_count", track - 1}}));
    }
    return Json::object(
        {{"playlist", Json::object({{"voice", Json::array(voices)}, {"voice_num", tracks}})}});
  }

  void hear(const std::string& track) {
    waitUntil([&] { return speaker().isPlaying('-' + track + ".wav"); });
    EXPECT_EQ(speaker().sounding(), 1);
  }
  std::vector<std::string> sentValues(const char* path, const char* field) {
    std::vector<std::string> values;
    for (const SentRequest* request : http().sent(path)) values.push_back(request->field(field));
    return values;
  }

  double knobX() { return find("playlist knob").contentBounds().center().x; }

  playback::PlaylistModel& model() { return get<playback::PlaylistModel>(); }

  int tracks = 12;
  int batchSize = 10;
  int firstDuration = 1;
};

TEST_F(Playlists, TracksFollowOneAnotherAndTheNextBatchIsFetchedAhead) {
  http().reply("/8_2.wav", Reply::httpError(404));
  http().serve("/8_3.wav", "no sound");
  tap("No. 8");
  hear("8_4");
  EXPECT_TRUE(shows("0:03"));
  EXPECT_THAT(sentValues(kPlay, "update"), ElementsAre("1", ""));
  hear("8_12");
  EXPECT_THAT(sentValues(kPlay, "num"), ElementsAre("0", "0", "5", "7"));
  EXPECT_EQ(speaker().timesPlayed(), 10);
  hear("5_1");
}

TEST_F(Playlists, ATrackThatWasNotListedYetStartsWithItsAnswer) {
  batchSize = 1;
  tap("No. 3");
  hear("3_3");
}

TEST_F(Playlists, ARequestGoesWhereItsViewSaysWithItsFieldsInOrder) {
  const auto send = [&](playback::PlaylistModel::RequestOptions options,
                        const char* path) -> const SentRequest& {
    options.owner = lifetime();
    model().request(std::move(options));
    settle();
    return http().last(path);
  };
  const SentRequest& more = send({.type = "more", .view = "list"}, kList);
  expectFieldOrder(more, {"token", "uid", "language", "page"});
  EXPECT_EQ(more.field("page"), "2");
  expectFieldOrder(
      send({.playlist_id = PlaylistId(8), .num = 0, .update = 1, .view = "page"}, kPage),
      {"token", "uid", "language", "playlist_id", "num", "update"});
  const SentRequest& play = send({.playlist_id = PlaylistId(8), .num = 4}, kPlay);
  expectFieldOrder(play, {"token", "uid", "language", "playlist_id", "num"});
  EXPECT_FALSE(play.has("update") || play.has("page"));
  // With no listener the play answer goes to the tracks.
  EXPECT_TRUE(model().hasTrack(5));

  EXPECT_FALSE(send({.type = "first", .view = "list"}, kList).has("page"));
  EXPECT_EQ(model().pl_pageNum(), 1);
}

// The steps of a fresh start, one by one: what each keeps and what it forgets.
TEST_F(Playlists, FinalizeInitializeAndRefreshPrepareAFreshStart) {
  tracks = 10;
  tap("No. 8");
  hear("8_2");
  auto& listens = get<core::Vxlisten>();
  listens.playLocation = listens.playType = "space";

  model().finalize();
  EXPECT_EQ(model().pl_status(), playback::PlaylistModel::Status::stop);
  EXPECT_EQ(model().pl_sum(), 0);
  EXPECT_EQ(model().nowTrack(), 2);
  EXPECT_TRUE(model().hasTrack(3));
  wait(3000);  // the stopped track leads nowhere
  EXPECT_FALSE(speaker().isPlaying());

  model().initialize();
  EXPECT_EQ(model().nowTrack(), 0);
  EXPECT_EQ(listens.playLocation, "playlist");
  EXPECT_EQ(listens.playType, "playlist");

  model().refresh();
  EXPECT_EQ(model().pl_status(), playback::PlaylistModel::Status::play);
  EXPECT_FALSE(model().hasTrack(3));
  EXPECT_EQ(model().lastCom(), 0);
  model().setSeek();
  EXPECT_DOUBLE_EQ(knobX(), 85);

  // setAudio(true) asks for the first tracks, and the answer starts the first of them.
  const std::size_t sent = http().count(kPlay);
  model().setAudio(true);
  hear("8_1");
  EXPECT_EQ(http().count(kPlay), sent + 1);
  EXPECT_EQ(http().last(kPlay).field("num"), "0");
  EXPECT_EQ(http().last(kPlay).field("update"), "1");
}

TEST_F(Playlists, SetListKeepsTracksByNumberAndTheLastOneCounts) {
  tap("No. 3");
  hear("3_1");
  model().refresh();
  for (int track : {4, 2}) {
    model().setList({.track = track, .status = "http://server.test/3" + file(track)});
  }
  EXPECT_TRUE(model().hasTrack(4));
  EXPECT_TRUE(model().hasTrack(2));
  EXPECT_FALSE(model().hasTrack(3));
  EXPECT_EQ(model().lastCom(), 2);
  model().removeList();
  EXPECT_FALSE(model().hasTrack(4));
  EXPECT_FALSE(model().hasTrack(2));
}

// With no track count, as after a play answer that gives none, the cursor stands at the end.
TEST_F(Playlists, SetAudioAtTheEndGoesOnToTheNextPlaylist) {
  tracks = 0;
  tap("No. 8");
  waitUntil([&] { return http().count(kPage) == 2; });
  EXPECT_EQ(http().last(kPage).field("playlist_id"), "5");
  EXPECT_EQ(http().last(kPage).field("update"), "1");
  tracks = 10;
  hear("5_1");

  model().finalize();
  model().refresh();
  model().setAudio();
  waitUntil([&] { return http().count(kPage) == 3; });
  EXPECT_EQ(http().last(kPage).field("playlist_id"), "3");
}

TEST_F(Playlists, PlayStartsATrackThatHasCome) {
  tap("No. 8");
  hear("8_1");
  model().finalize();
  model().initialize();
  model().refresh();
  model().setList({.track = 3, .status = "http://server.test/5" + file(3)});
  model().play(4);  // not come
  settle();
  EXPECT_FALSE(speaker().isPlaying());
  model().play(3);
  hear("5_3");
}

TEST_F(Playlists, NextAndPreviousGoRoundTheRing) {
  struct Case {
    int from;
    bool next;
    int to;
  };
  for (const Case c : {Case{5, true, 3}, Case{5, false, 8}, Case{3, false, 5}, Case{9, true, 3},
                       Case{9, false, 5}}) {
    model().start(PlaylistId(c.from));
    std::optional<playback::PlaylistPageRecord> shown;
    const auto listener = [&](auto record) { shown = std::move(record); };
    c.next ? model().nextList(lifetime(), listener) : model().prevList(lifetime(), listener);
    EXPECT_EQ(model().pl_id(), PlaylistId(c.to));
    waitUntil([&] { return shown.has_value(); });
    EXPECT_EQ(shown->playlist.playlist_id, PlaylistId(c.to))
        << c.from << (c.next ? " next" : " prev");
    EXPECT_EQ(http().last(kPage).field("update"), "1");
  }
}

TEST_F(Playlists, TheKnobStandsForTheCursor) {
  tracks = 10;
  tap("No. 5");
  hear("5_1");
  EXPECT_NEAR(knobX(), 85 + 47, 1e-9);
  hear("5_5");
  EXPECT_NEAR(knobX(), 85 + 470 / 2, 1e-9);
}

// Track 1 lasts three seconds by the answer, ten by its sound.
TEST_F(Playlists, TheClockCountsTheSecondsOfTheTrackUpToItsLength) {
  firstDuration = 3;
  http().serve("/8_1.wav", toneWav(10));
  tap("No. 8");
  hear("8_1");
  wait(1200);
  EXPECT_TRUE(shows("0:01"));
  model().pauseTimer();
  wait(1500);
  EXPECT_TRUE(shows("0:01"));
  model().resumeTimer();
  wait(1000);
  EXPECT_TRUE(shows("0:02"));
  wait(1000);
  EXPECT_TRUE(shows("0:03"));
  wait(2000);  // it has reached the track's length
  EXPECT_TRUE(shows("0:03"));

  model().addTimer();
  EXPECT_TRUE(shows("0:04"));
  tap("playlist_stop.jpg");
  model().addTimer();  // a paused playlist counts nothing
  EXPECT_TRUE(shows("0:04"));
}

TEST_F(Playlists, RemoveTimerStopsTheClock) {
  http().serve("/8_1.wav", toneWav(10));
  firstDuration = 10;
  tap("No. 8");
  hear("8_1");
  model().removeTimer();
  wait(2500);
  EXPECT_FALSE(shows("0:01"));
}

TEST_F(Playlists, TheKnobSeeksAndItsRightEndSkipsToTheNextPlaylist) {
  tracks = 10;
  tap("No. 5");
  hear("5_1");
  tap("playlist_stop.jpg");
  drag("playlist knob", {47 * 5.5, 0});
  settle();
  EXPECT_FALSE(speaker().isPlaying());
  tap("playlist_play.jpg");
  EXPECT_TRUE(speaker().isPlaying("5_7.wav"));

  // Past the end the knob stops on the bar's last track; at its very end it skips.
  drag("playlist knob", {200, 0});
  hear("5_10");
  drag("playlist knob", {47, 0});
  hear("3_1");
  tap("previous playlist");
  waitUntil([&] { return speaker().timesPlayed("5_1.wav") == 2; });
}

TEST_F(Playlists, TheBarPlaysOnIntoTheNextPlaylistAndLeavesTheBackStackAlone) {
  tracks = 2;
  const int backEntries = get<core::BackLibrary>().check();
  tap("No. 3");
  hear("3_1");
  back();
  hear("8_1");
  EXPECT_EQ(get<core::BackLibrary>().check(), backEntries);
  // Behind the bar the next playlist's page is built, but shows nothing and takes no touch.
  EXPECT_TRUE(model().pl_controller);
  EXPECT_FALSE(shows("playlist_stop.jpg"));

  tap("Playing: No. 8");
  hear("8_2");
  EXPECT_EQ(speaker().timesPlayed("8_1.wav"), 1);
  tap("back");
  EXPECT_FALSE(device().idleTimerEnabled);
  tap("PlaylistStoping");
  settle();
  EXPECT_FALSE(speaker().isPlaying());
  EXPECT_FALSE(shows("playlist bar"));
  EXPECT_TRUE(device().idleTimerEnabled);
}

TEST_F(Playlists, TheCoverKeepsItsSizeAndTheKnobTurnsToItsLoadingFrame) {
  http().stall(kPage);
  http().stall("/cover.png");
  http().stall("/3_1.wav");
  tap("No. 3");
  settle();
  const Json page = Json::object({{"playlist_id", "3"}, {"bgi", "http://server.test/cover.png"}});
  http().last(kPage).reply(Json::object({{"playlist", Json::array({page})}}));

  // The cover's reset timer, once a second from the page's start, shows an arrived picture fully.
  wait(900);
  http().last("/cover.png").reply(png({300, 200}));
  wait(20);
  EXPECT_LT(find("cover.png").alpha(), 0.5);
  wait(100);
  EXPECT_EQ(find("cover.png").alpha(), 1);
  EXPECT_EQ(find("cover.png").contentBounds(), (Rect{0, SH + 90, 300, 200}));

  EXPECT_EQ(count("autoplayLoading.png"), 1);
  EXPECT_EQ(count("playlist_seek.png"), 0);
  const DisplayObject knob = find("autoplayLoading.png");
  const double turn = knob.rotation();
  wait(1000);
  EXPECT_NEAR(knob.rotation() - turn, 200, 1);  // 20000 degrees in 100 s
  http().last("/3_1.wav").reply(toneWav(1));
  hear("3_1");
  EXPECT_EQ(count("autoplayLoading.png"), 0);
  EXPECT_EQ(count("playlist_seek.png"), 1);
}

TEST_F(Playlists, ALateDownloadNeitherSoundsNorTakesThePause) {
  http().stall("/3_1.wav");
  tap("No. 3");
  settle();
  tap("next playlist");
  hear("8_1");
  http().last("/3_1.wav").reply(toneWav(1));
  tap("playlist_stop.jpg");
  EXPECT_FALSE(speaker().isPlaying());

  back();
  settle();
  EXPECT_EQ(speaker().timesPlayed(), 1);
  EXPECT_FALSE(shows("playlist bar"));
}

TEST_F(Playlists, TheShareButtonSharesThePlaylistOnShow) {
  app().provide<contracts::Sharing, SpiedSharing>();
  tap("No. 8");
  tap("next playlist");
  hear("5_1");
  tap("playlist_share.png");
  const ShareOptions shared = get<SpiedSharing>().menus.at(0);
  EXPECT_EQ(shared.type, "playlist");
  EXPECT_EQ(shared.status, 5);
  EXPECT_EQ(shared.playlist_name, "No. 5");
  EXPECT_EQ(shared.playlist_url, "http://s/5");
}

TEST_F(Playlists, LogoutEndsThePlaylistAndItsPage) {
  tap("No. 3");
  hear("3_1");
  get<core::Session>().logout();
  settle();
  EXPECT_FALSE(speaker().isPlaying());
  EXPECT_FALSE(shows("playlist knob"));
  EXPECT_FALSE(get<contracts::Players>().pl_isActivated());
}

TEST_F(Playlists, DamagedAnswersLeaveNothingWaiting) {
  http().replyOnce(kPage, Reply::failure());
  tap("No. 3");
  waitFor("res_PageNotFound");
  wait(2000);

  http().reply(kPlay, "{");
  tap("No. 3");
  waitFor("playlist_play.jpg");
  settle();
  EXPECT_FALSE(shows("autoplayLoading.png"));
  EXPECT_EQ(http().count(kPlay), 2);
}

TEST_F(Playlists, TheListLoadsMoreAtItsEndAndStartsOverAfterAPull) {
  const auto pull = [&](double distance) {
    drag({400, 500}, {0, distance});
    settle();
  };
  pull(-300);
  EXPECT_EQ(count("No. 3"), 2);
  pull(600);
  EXPECT_EQ(count("No. 3"), 1);
  pull(-300);
  EXPECT_THAT(sentValues(kList, "page"), ElementsAre("", "2", "", "2"));
}

TEST_F(Playlists, AnEmptyPageCountsAndALostOneIsAskedAgain) {
  http().replyWith(kList, [](const SentRequest& request) {
    const bool first = request.field("page").empty();
    return Json::object({{"playlist", first ? Json::array({playlist(3)}) : Json::array({})}});
  });
  auto& list = get<playback::PlaylistListModel>();
  const auto step = [&](Action action) {
    action();
    settle();
  };
  step([&] { list.more(); });  // empty
  http().replyOnce(kList, Reply::failure());
  step([&] { list.more(); });  // lost
  step([&] { list.more(); });
  step([&] { list.first(); });
  step([&] { list.more(); });
  EXPECT_THAT(sentValues(kList, "page"), ElementsAre("", "2", "3", "3", "", "2"));
}

TEST_F(Playlists, NewlyAsksTheFirstPageAgainAndLeavesTheListAndThePagesAlone) {
  auto& model = get<playback::PlaylistListModel>();
  int events = 0;
  app().runtime().addEventListener<playback::PlaylistListEvent>(lifetime(),
                                                                [&](auto&) { ++events; });
  std::vector<PlaylistId> newly;
  model.newlyResponse.set(lifetime(), [&](const auto& playlists) {
    for (const auto& playlist : playlists) newly.push_back(playlist.playlist_id);
  });
  model.more();
  settle();
  model.newly();
  settle();
  model.more();
  settle();
  EXPECT_THAT(sentValues(kList, "page"), ElementsAre("", "2", "", "3"));
  EXPECT_THAT(newly, ElementsAre(PlaylistId(3), PlaylistId(8), PlaylistId(5)));
  EXPECT_EQ(events, 0);
}

TEST_F(Playlists, ThePageStandsTwelveVoicesToARowAndTheAffiliatesBelowThem) {
  std::vector<Json> users;
  for (int i = 1; i <= 13; ++i) {
    const std::string name = "/u" + std::to_string(i) + ".png";
    http().serve(name, png({90, 90}));
    users.push_back(Json::object({{"userimage", "http://server.test" + name}}));
  }
  http().serve("/shop.png", png({120, 120}));
  Json record =
      Json::object({{"playlist_id", "4"}, {"title", "Crowd"}, {"users", Json::array(users)}});
  const Json affiliate = Json::object({{"id", "1"},
                                       {"name", "Shop"},
                                       {"image_url", "http://server.test/shop.png"},
                                       {"click_num", 2}});
  http().reply(kPage, Json::object({{"playlist", Json::array({record})},
                                    {"affiliates", Json::array({affiliate})}}));
  http().reply(kList, Json::object({{"playlist", Json::array({record})}}));
  drag({400, 500}, {0, 400});
  tap("Crowd");
  settle();
  // Below the title bar's and the list row's.
  double middle = find(nth(2, "Crowd")).contentBounds().center().y;
  const auto corner = [&](int i) {
    const Rect icon = find("u" + std::to_string(i) + ".png").contentBounds();
    return Point{icon.x, icon.y - middle};
  };
  EXPECT_EQ(corner(1), Point(45, 240));
  EXPECT_EQ(corner(12), Point(540, 240));
  EXPECT_EQ(corner(13), Point(45, 300));
  drag({320, 900}, {0, -400});
  middle = find(nth(2, "Crowd")).contentBounds().center().y;
  EXPECT_NEAR(find("affiliate/title.jpg").contentBounds().center().y - middle, 390, 1);
}

TEST_F(Playlists, APullPastTheLimitHoldsTheListUntilTheRefreshHasAnswered) {
  const double top = find("No. 3").contentBounds().y;
  const auto offset = [&] { return find("No. 3").contentBounds().y - top; };
  const auto arrow = [&] { return find("reload/arrow.png").rotation(); };
  http().stall(kList);

  // The content moves half as far as the finger beyond the top. The arrow stands 75 above the
  // first row.
  press("No. 8");
  moveBy({0, 200});
  wait(400);
  EXPECT_GT(offset(), 80);
  EXPECT_EQ(arrow(), 180);
  const double firstRow = find(nth(0, "playlist_nothing.jpg")).contentBounds().y - 8;
  EXPECT_EQ(find("reload/arrow.png").contentBounds().center().y, firstRow - 75);
  release();
  wait(1000);
  EXPECT_EQ(offset(), 0);
  EXPECT_EQ(http().count(kList), 1);

  press("No. 8");
  moveBy({0, 155});
  EXPECT_EQ(arrow(), 0);  // upright again, and not yet armed below 80
  moveBy({0, 45});
  moveBy({0, 120});
  wait(500);
  EXPECT_EQ(offset(), 140);
  EXPECT_EQ(http().count(kList), 2);
  EXPECT_TRUE(shows("reload/loading.png"));
  // The next scroll event ends the hold, before the refresh has answered.
  release();
  wait(1000);
  EXPECT_EQ(offset(), 0);
  EXPECT_FALSE(shows("reload/loading.png"));

  http().last(kList).reply(Json::object({{"playlist", Json::array({playlist(5)})}}));
  wait(500);
  EXPECT_FALSE(shows("No. 3"));
  EXPECT_EQ(find("No. 5").contentBounds().y, top);
  EXPECT_FALSE(shows("reload/loading.png"));

  // Held and left alone, the list goes back up when the refresh answers.
  http().stall(kList);
  press("No. 5");
  moveBy({0, 200});
  moveBy({0, 120});
  wait(500);
  EXPECT_EQ(find("No. 5").contentBounds().y - top, 140);
  http().last(kList).reply(Json::object({{"playlist", Json::array({playlist(3)})}}));
  wait(500);
  EXPECT_EQ(find("No. 3").contentBounds().y, top);
  release();
}

TEST_F(Playlists, TheListNotesItsRowsByPlaylistAndPutsASidewaysShiftRight) {
  playback::PlaylistScene* scene = nullptr;
  scenes().add("playlists again", [&] {
    auto made = std::make_unique<playback::PlaylistScene>(app());
    scene = made.get();
    return made;
  });
  http().replyWith(kList, [](const SentRequest& request) {
    const bool first = request.field("page").empty();
    return Json::object({{"playlist", first ? Json::array({playlist(3), playlist(8)})
                                            : Json::array({playlist(3), playlist(5)})}});
  });
  open("playlists again");
  settle();
  ASSERT_TRUE(scene);
  const auto ids = [&] {
    std::vector<std::int64_t> list;
    for (const auto& [id, row] : scene->cells()) list.push_back(id.value);
    return list;
  };
  EXPECT_THAT(ids(), ElementsAre(3, 8));
  EXPECT_EQ(scene->cells().at(PlaylistId(8)).y(), 195);

  get<playback::PlaylistListModel>().more();
  settle();
  EXPECT_THAT(ids(), ElementsAre(3, 5, 8));
  EXPECT_EQ(scene->cells().at(PlaylistId(3)).y(), 2 * 195);
  EXPECT_EQ(scene->cells().at(PlaylistId(5)).y(), 3 * 195);

  get<playback::PlaylistListModel>().first();
  settle();
  EXPECT_THAT(ids(), ElementsAre(3, 8));
  EXPECT_EQ(scene->cells().at(PlaylistId(3)).y(), 0);

  // A shift sideways is put right at the next scroll event, and told, but only with the hook set.
  // The list moves only up and down, so the shift comes from outside.
  const Group content = find(nth(0, "playlist_nothing.jpg")).parent().parent().parent();
  int told = 0;
  const auto touch = [&] {
    content.setX(12);
    press({400, 700});
    moveBy({0, -30});
    release();
    settle();
  };
  touch();
  EXPECT_EQ(told, 0);
  scene->focusSwipeFilter.set(lifetime(), [&] { ++told; });
  touch();
  EXPECT_EQ(content.x(), 0);
  EXPECT_EQ(told, 1);
}

TEST_F(Playlists, TheModelShowsItsSeekFlagPlayerTokenAndHold) {
  tracks = 10;
  http().stall("/8_1.wav");
  tap("No. 8");
  settle();
  EXPECT_TRUE(model().holdFlag());
  EXPECT_FALSE(model().pl_player());
  const std::uint32_t first = model().downloadToken();
  EXPECT_NE(first, 0U);
  // Before any track has come, a pause changes nothing.
  model().pause();
  EXPECT_EQ(model().pl_status(), playback::PlaylistModel::Status::play);

  http().last("/8_1.wav").reply(toneWav(1));
  hear("8_1");
  EXPECT_FALSE(model().holdFlag());
  EXPECT_TRUE(model().pl_player());
  EXPECT_FALSE(model().pl_isSeek());
  hear("8_2");
  EXPECT_NE(model().downloadToken(), first);

  // Track 6 after a seek to 5; a seek to 4 starts track 5, which asks ahead and ends the seek.
  model().seek(0.5);
  EXPECT_TRUE(model().pl_isSeek());
  hear("8_6");
  model().seek(0.4);
  EXPECT_FALSE(model().pl_isSeek());
  hear("8_5");

  model().finalize();
  EXPECT_TRUE(model().holdFlag());
  EXPECT_EQ(model().downloadToken(), 0U);
  wait(2000);
  EXPECT_FALSE(speaker().isPlaying());
}

TEST_F(Playlists, ARowShowsItsLengthAsGivenAndCutsALongTitle) {
  const Json record = Json::object(
      {{"playlist_id", "4"}, {"title", std::string(60, 'w')}, {"duration_num", "754"}});
  http().reply(kList, Json::object({{"playlist", Json::array({record, playlist(6)})}}));
  drag({400, 500}, {0, 400});
  waitFor("754");
  Target cut("...");
  cut.partial = true;
  const DisplayObject title = find(cut);
  EXPECT_LE(title.contentBounds().width, 400);
  EXPECT_GT(title.contentBounds().height, 40);
  // One line stands 20 lower than two.
  EXPECT_NEAR(find("No. 6").contentBounds().center().y - 195 - title.contentBounds().center().y, 20,
              1);
}

}  // namespace
}  // namespace vx::test
