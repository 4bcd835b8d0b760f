#include "contracts/notifications.h"
#include "core/back_library.h"
#include "recording/post_comment.h"
#include "store/stamps/stamp_area.h"
#include "support/test_app.h"

namespace vx::store {
namespace {

constexpr auto kGenres = "/stamp/my_genre_data.php";
constexpr auto kList = "/stampData.php";
constexpr auto kEmptyLog = "StumpNothingUsed.png";

std::string thumbnail(int id) { return "stamp" + std::to_string(id) + ".png"; }

Json genres(int refreshFlag = 0) {
  const Json genre = Json::object({{"id", 5},
                                   {"normalImage", "http://server.test/genre.png"},
                                   {"pushedImage", "http://server.test/pushed.png"}});
  return Json::object({{"data", Json::array({genre})}, {"refreshFlag", refreshFlag}});
}

struct Stamps : test::AppTest {
  Stamps() {
    signIn();
    files().deleteDocument("1");  // a new user has no folder yet
    for (const char* icon : {"/genre.png", "/pushed.png"}) http().serve(icon, test::png({96, 70}));
    http().serve("/stamp.wav", test::toneWav(5));
    http().reply(kGenres, genres());
    area().genreDownload();
    settle();
  }

  StampArea& area() { return get<StampArea>(); }
  bool noticesHeld() { return static_cast<bool>(get<contracts::Notifications>().stop); }
  bool& voicePic() { return get<recording::PostComment>().voicePic; }

  Json stamps(int count) {
    std::vector<Json> list;
    for (int id = 1; id <= count; ++id) {
      http().serve("/" + thumbnail(id), test::png({132, 132}));
      list.push_back(Json::object({{"id", id},
                                   {"thumbnail", "http://server.test/" + thumbnail(id)},
                                   {"sound_url", "http://server.test/stamp.wav"}}));
    }
    return Json::array(list);
  }

  void openGenre() {
    area().close();
    settle();
    area().open();
    tap("genre.png");
    settle();
  }

  void postStamp(int id) {
    openGenre();
    tap(thumbnail(id));
    tap("Post");
    wait(3000);
  }

  void pickPicture(const std::string& bytes = test::png({2000, 1000})) {
    device().pick(fileOutside("photo.png", bytes));
    area().openCameraMenu();
    tap("ChooseFromAlbum");
    settle();
  }
};

TEST_F(Stamps, AStampGoesToThePageOnShowAndToTheFrontOfTheLog) {
  http().reply(kList, stamps(2));
  app().G.openspace_id = SpaceId(7);
  app().G.closespace_id = SpaceId(8);
  for (const auto& [page, id, path, sid] : {std::tuple{"home", 1, "/timeline/update.php", ""},
                                            {"openspace", 2, "/openspace/post.php", "7"},
                                            {"closeSpaceTweet", 1, "/closespace/post.php", "8"}}) {
    app().G.nowPage = page;
    postStamp(id);
    EXPECT_EQ(http().last(path).field("type"), "1");
    EXPECT_EQ(http().last(path).field("status"), std::to_string(id));
    EXPECT_EQ(http().last(path).field("sid"), sid);
  }
  EXPECT_EQ(get<core::BackLibrary>().check(), 0);
  area().open();
  settle();
  EXPECT_EQ(count(thumbnail(1)), 1);
  EXPECT_LT(find(thumbnail(1)).x(), find(thumbnail(2)).x());

  area().open();
  http().reply(kGenres, genres(1));
  area().genreDownload();
  settle();
  area().open();
  waitFor(kEmptyLog);
}

TEST_F(Stamps, ThePanelStandsWhereItsPicturesSay) {
  area().open();
  settle();
  const double H = app().H;
  for (const auto& [picture, x, y] :
       {std::tuple{"closeIcon2.png", 30.0, H - 480},
        {"stampBtn.png", 147.0, H - 480},
        {"stampPushed.png", 147.0, H - 480},
        {"pictureBtn.png", 273.0, H - 480},
        {"StampBtnPast.jpg", 0.0, H - 71},
        {"genre.png", 96.0, H - 71},
        {kEmptyLog, W / 2 - find(kEmptyLog).width() / 2, H - 260 - find(kEmptyLog).height() / 2}}) {
    SCOPED_TRACE(picture);
    const Rect bounds = find(picture).contentBounds();
    EXPECT_EQ(bounds.x, x);
    EXPECT_EQ(bounds.y, y);
  }
  // The stamp tab is the current one: its selected picture lies over it, and a tap keeps it so.
  tap("stampBtn.png");
  EXPECT_TRUE(shows("stampPushed.png"));
  EXPECT_TRUE(shows(kEmptyLog));
}

TEST_F(Stamps, TheSentStampRidesUpInItsBubble) {
  http().reply(kList, stamps(1));
  app().G.nowPage = "openspace";
  openGenre();
  tap(thumbnail(1));
  tap("Post");
  const DisplayObject bubble = find("postBubble.png");
  EXPECT_EQ(bubble.contentBounds().y, app().H / 2 - 180);
  EXPECT_EQ(bubble.contentBounds().center().x, W / 2);
  wait(1000);
  EXPECT_NEAR(bubble.contentBounds().center().y, -200, 1);
  EXPECT_FALSE(shows("genre.png"));
  wait(100);
  EXPECT_FALSE(bubble);
}

TEST_F(Stamps, AStampFromAUserPageGoesToTheTimelineAndTurnsItsReplyToolsOverTogether) {
  http().reply(kList, stamps(1));
  SharedState& G = app().G;
  G.nowPage = "userpage";
  G.userpagePictureGroup = stage().newGroup();
  G.userpageReplyGroup = stage().newGroup();
  for (const auto& [picture, reply, after] :
       {std::tuple{true, true, false}, {false, true, false}, {false, false, true}}) {
    G.userpagePictureGroup.setVisible(picture);
    G.userpageReplyGroup.setVisible(reply);
    postStamp(1);
    EXPECT_EQ(G.userpagePictureGroup.isVisible(), after);
    EXPECT_EQ(G.userpageReplyGroup.isVisible(), after);
  }
  EXPECT_EQ(http().count("/timeline/update.php"), 3);
  EXPECT_EQ(http().last("/timeline/update.php").field("sid"), "");
}

TEST_F(Stamps, TheEndActionFollowsEachPostUntilItsPageIsGone) {
  http().reply(kList, stamps(1));
  app().G.nowPage = "openspace";
  int runs = 0;
  Scope page;
  area().endAction.set(page, [&] { ++runs; });
  postStamp(1);
  pickPicture();
  tap("NoSound");
  EXPECT_EQ(runs, 2);
  page.end();
  http().last("/upload/postPicture.php").reply(test::Reply::failure());
  wait(3000);
  postStamp(1);
  EXPECT_EQ(runs, 2);
}

TEST_F(Stamps, IconsAndThumbnailsAreFetchedAheadOfNeed) {
  auto& model = get<StampModel>();
  int runs = 0;
  model.downloadedAction.set(lifetime(), [&] { ++runs; });
  model.genreDownload();
  http().reply("/getStampData.php", stamps(2));
  model.download();
  settle();
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(http().last("/getStampData.php").url.ends_with("?uid=1"));
  EXPECT_TRUE(files().readText(thumbnail(2), Dir::temporary));
}

TEST_F(Stamps, TheIconsAreInOnceEachHasAnAnswerOfSomeKind) {
  auto& model = get<StampModel>();
  for (const auto& [icon, answer, runs] :
       {std::tuple{"/refused.png", test::Reply::httpError(404), 1},
        {"/unheard.png", test::Reply::transportError(), 0}}) {
    SCOPED_TRACE(icon);
    http().reply(icon, answer);
    const Json genre = Json::object({{"id", 6},
                                     {"normalImage", "http://server.test/genre.png"},
                                     {"pushedImage", std::string("http://server.test") + icon}});
    http().reply(kGenres, Json::object({{"data", Json::array({genre})}}));
    int ran = 0;
    model.downloadedAction.set(lifetime(), [&] { ++ran; });
    model.genreDownload();
    settle();
    EXPECT_EQ(ran, runs);
  }
}

TEST_F(Stamps, OnlyAListIsCachedAndOnlyAListIsReadFromTheCache) {
  http().replyOnce(kList, "<html>");
  http().reply(kList, stamps(1));
  for (int i = 0; i < 3; ++i) openGenre();
  EXPECT_EQ(http().count(kList), 2);
  EXPECT_EQ(http().last(kList).method, "GET");
  files().writeText("stamGenreLog_5.txt", "\"[{", Dir::temporary);
  openGenre();
  EXPECT_EQ(http().count(kList), 3);
  EXPECT_TRUE(shows(thumbnail(1)));
}

TEST_F(Stamps, APanelWithoutGenresAsksForThemAgain) {
  http().reply(kGenres, Json::object({{"data", Json::array()}}));
  area().genreDownload();
  settle();
  const int asked = http().count(kGenres);
  http().reply(kGenres, genres());
  area().open();
  settle();
  EXPECT_EQ(http().count(kGenres), asked + 1);
  EXPECT_FALSE(shows("genre.png"));
  area().close();
  settle();
  area().open();
  settle();
  EXPECT_TRUE(shows("genre.png"));
}

TEST_F(Stamps, ALateListDoesNotReplaceAnotherTab) {
  openGenre();
  tap("StampBtnPast.jpg");
  http().last(kList).reply(stamps(1));
  settle();
  EXPECT_TRUE(shows(kEmptyLog));
  EXPECT_FALSE(shows(thumbnail(1)));
}

TEST_F(Stamps, SwipesTurnThePagesAndStopAtBothEnds) {
  http().reply(kList, stamps(17));
  openGenre();
  EXPECT_EQ(count("stamp page dot"), 3);
  for (const auto& [swipe, first] :
       {std::pair{100, 1}, {-100, 9}, {-100, 17}, {-100, 17}, {100, 9}, {100, 1}}) {
    drag({320, 900}, Point(swipe, 0));
    settle();
    EXPECT_EQ(find(thumbnail(first)).contentBounds().x, 14);
  }
}

TEST_F(Stamps, ThePreviewHoldsTheNoticesAndTakesItsSoundAlong) {
  http().reply(kList, stamps(1));
  openGenre();
  EXPECT_FALSE(noticesHeld());
  tap(thumbnail(1));
  tap("Listen");
  settle();
  EXPECT_TRUE(noticesHeld());
  EXPECT_TRUE(speaker().isPlaying());
  // The buttons from the middle of the screen: 240 x 140 each side of it, and Cancel below.
  const Point middle = app().screen().center();
  for (const auto& [label, center] : {std::pair{"Listen", middle + Point(-130, 125)},
                                      {"Post", middle + Point(130, 125)},
                                      {"Cancel", middle + Point(0, 255)}}) {
    SCOPED_TRACE(label);
    EXPECT_NEAR(find(label).contentBounds().center().x, center.x, 1);
    EXPECT_NEAR(find(label).contentBounds().center().y, center.y, 1);
  }
  tap("Cancel");
  settle();
  EXPECT_FALSE(noticesHeld());
  EXPECT_FALSE(speaker().isPlaying());
}

TEST_F(Stamps, APictureWithoutSoundWaitsForItsDetailsOnlyOnTheTimeline) {
  constexpr auto kUpload = "/upload/postPictureTimeline.php";
  http().reply(kUpload, R"({"result": "success", "abs_url": "http://server.test/p.jpg"})");
  app().G.nowPage = "home";
  app().G.replyID = PostId(4);
  pickPicture();
  EXPECT_EQ(find("Picture.jpg").size(), Size(630, 315));
  tap("NoSound");
  settle();
  back();
  settle();
  EXPECT_FALSE(app().G.replyID);
  pickPicture();
  tap("NoSound");
  tap("Post");
  settle();
  EXPECT_EQ(http().count(kUpload), 1);
  EXPECT_EQ(http().last("/timeline/update.php").field("type"), "2");

  app().G.nowPage = "closeSpaceTweet";
  app().G.closespace_id = SpaceId(8);
  pickPicture();
  tap("NoSound");
  EXPECT_EQ(http().last("/upload/postPicture.php").field("spaceID"), "8");
}

TEST_F(Stamps, AVoiceKeepsItsPictureThoughThePageIsLeftDuringItsUpload) {
  pickPicture();
  tap("AddSound");
  get<recording::PostComment>().post({.type = recording::PostKind::textVoice, .postStr = "Look"});
  area().close();
  http().reply("/voice/tts.php", R"({"status": "OK", "abs_url": "http://server.test/v.m4a"})");
  settle();
  EXPECT_EQ(http().count("/upload/postPicture.php"), 1);
}

TEST_F(Stamps, AMangaPageIsSavedWithoutACard) {
  int runs = 0;
  // Nothing picked, a page, then a file that is no picture: that one leaves no page behind.
  for (const auto& [bytes, ran, kept] :
       {std::tuple<std::optional<std::string>, int, bool>{std::nullopt, 0, false},
        {test::png({50, 80}), 1, true},
        {"not a picture", 1, false}}) {
    device().pick(bytes ? std::optional(fileOutside("page.png", *bytes)) : std::nullopt);
    area().showManga([&] { ++runs; });
    settle();
    EXPECT_EQ(runs, ran);
    EXPECT_EQ(files().readText("Picture.jpg", Dir::temporary).has_value(), kept);
  }
  EXPECT_FALSE(shows("AddSound"));
}

TEST_F(Stamps, TheVideoMenuTakesThePanelsPlace) {
  area().open();
  area().createVideoGroup();
  tap("ChooseFromMaterial");
  settle();
  EXPECT_FALSE(shows(kEmptyLog) || shows("ChooseFromMaterial"));
  EXPECT_EQ(get<core::BackLibrary>().check(), 0);
}

TEST_F(Stamps, AFileThatIsNoPictureOpensNoCard) {
  pickPicture("not a picture");
  EXPECT_TRUE(shows("PictureUnreadable"));
  EXPECT_FALSE(shows("AddSound"));
}

TEST_F(Stamps, ClosingPutsAwayEveryHostsDimmingAndTheBarUnlessAReplyOrItsFilterNeedsIt) {
  SharedState& G = app().G;
  G.filter_bar = stage().newGroup();
  G.filter_openspace_setVoice = stage().newGroup();
  G.filter_mytimeline_setVoice = stage().newGroup().hidden();
  G.replyID = PostId(4);
  area().close();
  EXPECT_TRUE(G.filter_bar.isVisible());
  EXPECT_FALSE(G.filter_openspace_setVoice.isVisible());
  G.replyID = {};
  area().close();
  EXPECT_FALSE(G.filter_bar.isVisible());

  G.nowPage = "home";
  G.filter_mytimeline_reply = stage().newGroup();
  for (const bool replying : {true, false}) {
    G.filter_mytimeline_reply.setVisible(replying);
    pickPicture();
    tap("AddSound");
    settle();
    EXPECT_TRUE(G.filter_bar.isVisible() && G.filter_mytimeline_setVoice.isVisible());
    area().closeSetVoice();
    EXPECT_EQ(G.filter_bar.isVisible(), replying);
    EXPECT_FALSE(G.filter_mytimeline_setVoice.isVisible());
  }
}

TEST_F(Stamps, EveryEndOfThePromptGivesThePageBackAndOnlyAVoiceKeepsThePicture) {
  const std::pair<Action, bool> ends[] = {
      {[&] { tap("Cancel"); }, false},
      {[&] { area().close(); }, false},
      {[&] { area().closeSetVoice(); }, true},
      {[&] { app().G.recEndAction.runOnce(); }, true},
  };
  app().G.filter_userTimeline_setVoice = stage().newGroup().hidden();
  for (const auto& [end, keepsPicture] : ends) {
    pickPicture();
    tap("AddSound");
    settle();
    EXPECT_TRUE(app().G.picVoice && noticesHeld() && app().G.setVoiceFilter().isVisible());
    end();
    settle();
    EXPECT_EQ(voicePic(), keepsPicture);
    EXPECT_FALSE(app().G.picVoice || noticesHeld() || app().G.setVoiceFilter().isVisible());
    EXPECT_FALSE(shows("PleaseRecordVoice"));
    EXPECT_EQ(get<core::BackLibrary>().check(), 0);
  }
}

}  // namespace
}  // namespace vx::store
