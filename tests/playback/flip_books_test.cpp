// The flip-book card, the dubbing scene and the flip-book composer.
#include <gmock/gmock.h>

#include "core/library.h"
#include "playback/afreco.h"
#include "playback/manga_player.h"
#include "playback/manga_upload.h"
#include "playback/media_card.h"
#include "recording/manga_model.h"
#include "recording/post_comment.h"
#include "recording/vxaudio.h"
#include "support/media.h"
#include "support/test_app.h"

namespace vx::test {
namespace {

using namespace playback;
using recording::MangaModel;
using testing::ElementsAre;

constexpr auto kVoiceUpload = "/voice/upload.php";
constexpr auto kMangaPost = "/manga/post.php";
constexpr auto kStored = R"({"status":"OK","abs_url":"http://m/dub.m4a","duration":2})";

std::string url(const std::string& name) { return "http://server.test/" + name; }

MangaPageRecord page(int n, std::vector<std::string> dubs = {}) {
  const std::string number = std::to_string(n);
  return {.id = n,
          .image = url("i" + number + "-normal.png"),
          .voice = url("p" + number + ".wav"),
          .additional_data = std::move(dubs)};
}

struct FlipBookCard : AppTest {
  FlipBookCard() {
    signIn();
    for (const char* n : {"1", "2", "3"}) {
      http().serve(std::string("/i") + n + "-large.png", png({640, 480}));
      http().serve(std::string("/p") + n + ".wav", toneWav(1));
    }
    http().serve("/dub.wav", toneWav(1.5));
  }

  Ref<MediaCard> card(std::vector<MangaPageRecord> pages) {
    PostRecord book{.mid = PostId(7), .type = PostType::manga};
    book.pages = std::move(pages);
    return newMangaCard(app(), book, {.group = stage().newGroup(), .height = 480});
  }

  // The page voices in the order in which they were heard.
  std::vector<std::string> heard() {
    std::vector<std::string> names;
    for (const std::string& path : speaker().played()) {
      const std::string name = core::basename(path);
      names.push_back(name.substr(name.rfind('-') + 1));
    }
    return names;
  }
};

TEST_F(FlipBookCard, PagesPlayInTurnAfterTheirDubsAndComeRound) {
  const Ref<MediaCard> book = card({page(1), page(2, {url("dub.wav")}), page(3)});
  wait(500);
  book->play();
  wait(900);
  EXPECT_THAT(heard(), ElementsAre("p1.wav"));
  // Page 2's dub outlasts its voice: page 3 waits for it.
  wait(1300);
  EXPECT_THAT(heard(), ElementsAre("p1.wav", "p2.wav", "dub.wav"));
  wait(1000);
  EXPECT_EQ(heard().size(), 4u);
  wait(1200);
  EXPECT_THAT(heard(), ElementsAre("p1.wav", "p2.wav", "dub.wav", "p3.wav", "p1.wav"));
}

TEST_F(FlipBookCard, ThePlayerDispatchesItsPageVoicesAndTellsItsTaps) {
  const Group group = stage().newGroup();
  const Ref<MangaPlayer> player = group.attach<MangaPlayer>(
      app(), group,
      MangaPlayerOptions{.group = group, .path = {url("p1.wav")}, .thumbnail = {url("i1.png")}});
  http().serve("/i1.png", png({640, 480}));
  std::vector<Sound::Phase> phases;
  player->addEventListener<VxmangaPlayerHandler>(
      lifetime(), [&](const VxmangaPlayerHandler& event) { phases.push_back(event.phase); });
  int taps = 0;
  player->tapHundler = [&](const VxmangaTap&) { ++taps; };
  wait(500);
  tap("manga_card");
  wait(1100);
  EXPECT_EQ(taps, 1);
  ASSERT_GE(phases.size(), 3u);
  EXPECT_THAT(std::vector(phases.begin(), phases.begin() + 3),
              ElementsAre(Sound::Phase::downloaded, Sound::Phase::started, Sound::Phase::finished));
}

TEST_F(FlipBookCard, AStopOrRemovalKeepsALateVoiceSilent) {
  http().stall("/p2.wav");
  for (const bool remove : {false, true}) {
    const Ref<MediaCard> book = card({page(1), page(2)});
    wait(500);
    book->play();
    wait(1500);  // page 1 has ended, and page 2's voice is on its way
    remove ? book->remove() : book->stop();
    http().last("/p2.wav").reply(toneWav(1));
    wait(1000);
    EXPECT_FALSE(speaker().isPlaying("p2.wav")) << (remove ? "removed" : "stopped");
  }
  // A removed card stays in view and hears no taps.
  const Ref<MediaCard> book = card({page(1)});
  wait(500);
  book->remove();
  EXPECT_TRUE(shows("manga_card"));
  tap("manga_card");
  wait(500);
  EXPECT_FALSE(speaker().isPlaying("p1.wav"));
  EXPECT_EQ(book->status(), MediaCard::Status::initialized);
}

TEST_F(FlipBookCard, FinalizingGoesBackToTheFirstPageAndFetchesItsVoiceAgain) {
  const Ref<MediaCard> book = card({page(1), page(2)});
  wait(500);
  book->play();
  wait(1500);
  auto& player = static_cast<MangaPlayer&>(*book);
  EXPECT_EQ(player.order(), 2);
  const int fetched = http().count("/p1.wav");
  player.finalize();
  wait(500);
  EXPECT_EQ(player.order(), 1);
  EXPECT_EQ(http().count("/p1.wav"), fetched + 1);
  EXPECT_EQ(player.state(), MangaPlayer::State::prepared);
  wait(1500);
  EXPECT_EQ(player.order(), 1) << "nothing starts by itself";
}

TEST_F(FlipBookCard, WhatNeverArrivesEndsTheSpinnerAndATapTriesAgain) {
  http().reply("/i1-large.png", Reply::httpError(404));
  http().reply("/p1.wav", Reply::httpError(404));
  const Ref<MediaCard> book = card({page(1), page(2)});
  wait(3000);
  EXPECT_FALSE(shows("card cover"));
  EXPECT_TRUE(shows("icons/play.png"));
  const int asked = http().count("/p1.wav");

  http().serve("/i1-large.png", png({640, 480}));
  http().serve("/p1.wav", toneWav(1));
  tap("manga_card");
  wait(500);
  EXPECT_GT(http().count("/p1.wav"), asked);
  tap("manga_card");
  wait(300);
  EXPECT_TRUE(speaker().isPlaying("p1.wav"));
}

struct Dubbing : AppTest {
  explicit Dubbing(const TestOptions& options = {}) : AppTest(options) {
    signIn();
    app().userInfoData.recLimit = 3000;
    app().G.nowPage = "home";
    http().reply(
        "/timeline/show.php",
        Json::object(
            {{"data",
              Json::object(
                  {{"mid", 5}, {"type", 0}, {"status", url("p1.wav")}, {"user_name", "Ben"}})}}));
    http().serve("/p1.wav", toneWav(4));
    http().serve("/i1-large.png", png({640, 480}));
    get<recording::PostComment>().failAction.set(lifetime(), [this] { ++failures; });
  }

  void record(double time) {
    tap("rec_start");
    wait(time);
    if (shows("rec_stop")) tap("rec_stop");
    settle();
  }

  void closeEarphoneNote() {
    tap("CommentReachedLimitBtn");
    settle();
  }

  bool recording() { return get<recording::Vxaudio>().isRecording(); }

  int failures = 0;
};

TEST_F(Dubbing, ARecordingEndsAtTheLimitOrWhenTheSceneIsLeft) {
  open("home");
  settle();
  open(Afreco::kName, Json::object({{"mid", 5}}));
  closeEarphoneNote();
  tap("rec_start");
  wait(1000);
  EXPECT_TRUE(recording());
  wait(2500);
  EXPECT_FALSE(recording());
  EXPECT_TRUE(shows("Afreco_Check"));

  tap("afreco/retake.jpg");
  tap("rec_start");
  wait(1000);
  back();
  settle();
  EXPECT_FALSE(recording());
  EXPECT_TRUE(shows("icon/timeline.png"));
}

TEST_F(Dubbing, TheBackButtonAsksBeforeTheDubIsThrownAway) {
  open("home");
  settle();
  open(Afreco::kName, Json::object({{"mid", 5}}));
  closeEarphoneNote();
  record(1500);
  tap("back");
  EXPECT_TRUE(shows("Afreco_DiscardQuestion"));
  tap("Cancel");
  settle();
  EXPECT_FALSE(shows("Afreco_DiscardQuestion"));
  // The back key takes the question away, and nothing more.
  tap("back");
  back();
  settle();
  EXPECT_FALSE(shows("Afreco_DiscardQuestion"));
  EXPECT_TRUE(shows("Afreco_Check"));
  tap("back");
  tap("CommentReachedLimitBtn");
  settle();
  EXPECT_TRUE(shows("icon/timeline.png"));
}

struct DubbingInJapanese : Dubbing {
  DubbingInJapanese() : Dubbing({.language = "ja"}) {}
};

TEST_F(DubbingInJapanese, TheLimitReadsInSecondsAndS) {
  open(Afreco::kName, Json::object({{"mid", 5}}));
  closeEarphoneNote();
  EXPECT_TRUE(shows("/ 3s"));
}

TEST_F(Dubbing, ADubIsPostedAsType8OfItsParentAndAFailedUploadSaysSo) {
  // A voice too short to be one fails without a word; a refused one says so.
  constexpr auto kTooShort = R"({"status":"OK","abs_url":"http://m/dub.m4a","duration":0.2})";
  struct Case {
    Reply reply;
    bool toast;
    int failures;  // these two so far
    int posts;
  };
  const std::vector<Case> cases{{Reply(kTooShort), false, 1, 0},
                                {Reply::failure(), true, 2, 0},
                                {Reply(kStored), false, 2, 1}};
  for (const Case& one : cases) {
    http().reply(kVoiceUpload, one.reply);
    open(Afreco::kName, Json::object({{"mid", 5}}));
    closeEarphoneNote();
    record(1500);
    tap("afreco/post.jpg");
    tap("Post");  // the post details sheet's
    settle();
    EXPECT_EQ(shows("FailedToPost"), one.toast);
    EXPECT_EQ(failures, one.failures);
    EXPECT_EQ(http().count("/timeline/update.php"), one.posts);
    wait(3000);
  }
  const SentRequest& dub = http().last("/timeline/update.php");
  EXPECT_EQ(dub.field("type"), "8");
  EXPECT_EQ(dub.field("sub_status"), "5");
  EXPECT_EQ(dub.field("status"), "http://m/dub.m4a");
}

TEST_F(Dubbing, AVideoOfTheUsersOwnGoesUpWithTheDubAsItsVoice) {
  http().reply(kVoiceUpload, kStored);
  app().userInfoData.recLimit = 30000;
  files().writeText("video/clip.mp4", videoMp4(3), Dir::temporary);
  const std::string own = *files().pathForFile("video/clip.mp4", Dir::temporary);
  // A path from anywhere else, as a link could give, is not taken for the user's own.
  for (const std::string& path : {fileOutside("clip.mp4", videoMp4(3)), own}) {
    open(Afreco::kName, Json::object({{"type", "video_upload"}, {"path", path}}));
    closeEarphoneNote();
    EXPECT_EQ(shows("video_card"), path == own);
    EXPECT_EQ(shows("Afreco_NoParent"), path != own);
  }
  // The recording ends with the video, well before the limit.
  tap("rec_start");
  wait(2500);
  EXPECT_TRUE(recording());
  wait(1500);
  EXPECT_FALSE(recording());
  EXPECT_TRUE(shows("Afreco_Check"));
  tap("afreco/post.jpg");
  tap("Post");  // the post details sheet's
  wait(1000);
  const SentRequest& upload = http().last("/voice/uploadvideo.php");
  EXPECT_THAT(upload.field("callback-arg"), testing::HasSubstr("http://m/dub.m4a"));
  EXPECT_EQ(http().count("/timeline/update.php"), 0);
}

TEST_F(Dubbing, AFailedPageUploadCanBeRetakenAndPosted) {
  auto& model = get<MangaModel>();
  model.init();
  const auto manga = model.newManga();
  model.inherit();
  model.putPage(page(1));
  manga->setSort(1);
  model.retake = page(1);
  http().replyOnce(kVoiceUpload, Reply::failure());
  http().reply(kVoiceUpload, kStored);
  http().reply(kMangaPost, R"({"share_url":"","mid":"","next_sort":2})");

  open(Afreco::kName, Json::object({{"mid", manga->getMid()}}));
  record(1500);
  tap("afreco/post.jpg");
  settle();
  EXPECT_TRUE(shows("FailedToPost"));
  EXPECT_EQ(http().count(kMangaPost), 0);
  wait(3000);

  tap("afreco/retake.jpg");
  record(1500);
  tap("afreco/post.jpg");
  settle();
  const SentRequest& posted = http().last(kMangaPost);
  EXPECT_THAT(posted.order,
              ElementsAre("token", "uid", "mid", "sort", "state", "voice", "image", "duration"));
  EXPECT_EQ(posted.field("mid"), manga->getMid());
  EXPECT_EQ(posted.field("sort"), "1");
  EXPECT_EQ(posted.field("state"), "prepare");
  EXPECT_EQ(posted.field("voice"), "http://m/dub.m4a");
  EXPECT_EQ(posted.field("image"), page(1).image);
  EXPECT_EQ(model.page(1)->voice, "http://m/dub.m4a");
}

struct Composer : Dubbing {
  Composer() {
    http().reply("/timeline/show.php",
                 Json::object({{"data", Json::object({{"mid", 5},
                                                      {"type", 7},
                                                      {"status", Json::array({
                                                                     Json::object({
                                                                         {"image", page(1).image},
                                                                         {"voice", page(1).voice},
                                                                     }),
                                                                     Json::object({
                                                                         {"image", page(2).image},
                                                                         {"voice", url("gone.wav")},
                                                                     }),
                                                                 })}})}}));
    http().reply("/gone.wav", Reply::httpError(404));
    http().serve("/i2-large.png", png({640, 480}));
    http().serve("/i1-normal.png", png({320, 240}));
    http().serve("/i2-normal.png", png({320, 240}));
    http().reply(kVoiceUpload, kStored);
  }
};

TEST_F(Composer, APageOfAnotherBookIsStoredAsADubOverItsOwnVoice) {
  open(MangaUpload::kName, Json::object({{"mid", 5}}));
  settle();
  tap(nth(0, "manga/retake_rec.jpg"));
  closeEarphoneNote();
  record(1500);
  tap("afreco/post.jpg");
  settle();
  const MangaPageRecord* dubbed = get<MangaModel>().page(1);
  ASSERT_NE(dubbed, nullptr);
  EXPECT_EQ(dubbed->voice, page(1).voice);
  EXPECT_EQ(dubbed->add_voice, "http://m/dub.m4a");
  EXPECT_EQ(http().last(kMangaPost).field("voice"), "http://m/dub.m4a");
  EXPECT_TRUE(shows("manga/retake.jpg"));
}

// While a page's own voice still loads, a play tap lays the turning mark over the play button.
TEST_F(Composer, APlayTapOnAPageStillLoadingTurnsItsMark) {
  http().stall("/p1.wav");
  open(MangaUpload::kName, Json::object({{"mid", 5}}));
  settle();
  tap(nth(0, "manga/play.jpg"));
  const Rect play = find(nth(0, "manga/play.jpg")).contentBounds();
  EXPECT_EQ(find("icon/loadingIcon.png").contentBounds().center(), play.center());

  // The voice comes: it plays without a second tap, and the mark goes.
  http().serve("/p1.wav", toneWav(1));
  settle();
  EXPECT_TRUE(speaker().isPlaying("p1.wav"));
  EXPECT_FALSE(shows("icon/loadingIcon.png"));
}

TEST_F(Composer, ClosingTheDetailsSendsNothingAndARefusedPostSaysSo) {
  http().reply(kMangaPost, Reply::failure());
  open(MangaUpload::kName, Json::object({{"mid", 5}}));
  settle();
  // The second page's voice is gone: its play tap leaves no spinner behind.
  tap(nth(1, "manga/play.jpg"));
  wait(500);
  EXPECT_TRUE(shows(nth(1, "manga/play.jpg")));

  tap("Post");
  settle();
  back();  // the sheet's own back step
  settle();
  EXPECT_EQ(http().count(kMangaPost), 0);
  EXPECT_TRUE(get<MangaModel>().hasPending());

  tap("Post");
  settle();
  tap("Post");  // the sheet's
  settle();
  EXPECT_EQ(http().last(kMangaPost).field("state"), "complete");
  EXPECT_EQ(http().last(kMangaPost).field("parent_id"), "5");
  EXPECT_TRUE(shows("FailedToPost"));
  EXPECT_EQ(failures, 1);
}

// Dubbed from any page, the book's posting bar stays over that page until the post has an end.
TEST_F(Composer, ThePagesStandApartAndAPostedBookShowsItsBarOverThePageBelow) {
  app().G.nowPage = "userpage";
  open(MangaUpload::kName, Json::object({{"mid", 5}}));
  settle();
  EXPECT_DOUBLE_EQ(find("Page 2").contentBounds().y - find("Page 1").contentBounds().y, 260);
  EXPECT_TRUE(shows("icon/nextBtn.png"));

  http().stall(kMangaPost);
  tap("Post");
  settle();
  tap("Post");  // the sheet's
  settle();
  EXPECT_FALSE(shows("Page 1"));
  EXPECT_TRUE(shows("Loading_2"));
  http().last(kMangaPost).reply(Reply::failure());
  settle();
  EXPECT_FALSE(shows("Loading_2"));
  EXPECT_EQ(failures, 1);
}

// A page that the server has taken outlives the app: the next run goes on with the same book,
// and only its publication, or leaving the composer, lets a new one begin.
TEST_F(Composer, TakenPagesOutliveTheAppUntilTheBookIsPublished) {
  http().reply(kMangaPost, R"({"share_url":"","mid":"","next_sort":2})");
  const auto takePage = [&](int number) {
    auto& model = get<MangaModel>();
    const auto manga = model.newManga();
    model.inherit();
    model.putPage(page(number));
    manga->setSort(number);
    manga->post({.voice = page(number).voice, .image = page(number).image});
    return manga->getMid();
  };
  const std::string book = takePage(1);
  settle();
  http().stall(kMangaPost);
  takePage(2);  // never answered, so not taken
  startSignedIn();

  open(MangaUpload::kName);
  settle();
  EXPECT_EQ(get<MangaModel>().pending()->getMid(), book);
  EXPECT_EQ(get<MangaModel>().data()->size(), 1U) << "the page that the server took, alone";
  EXPECT_TRUE(shows("manga/play.jpg"));
  http().reply(kMangaPost, R"({"share_url":"","mid":"","next_sort":3})");
  EXPECT_EQ(takePage(2), book);
  settle();
  EXPECT_EQ(http().last(kMangaPost).field("sort"), "2");

  open(MangaUpload::kName);  // back from the dubbing scene, as after a page
  settle();
  const auto publish = [&] {
    tap("Post");
    settle();
    tap("Post");  // the sheet's
    settle();
    EXPECT_EQ(http().last(kMangaPost).field("state"), "complete");
  };
  // The app ends before the closing post is answered: the book is still there to be posted.
  http().stall(kMangaPost);
  publish();
  startSignedIn();
  open(MangaUpload::kName);
  settle();
  EXPECT_EQ(get<MangaModel>().pending()->getMid(), book);
  EXPECT_EQ(get<MangaModel>().data()->size(), 2U);

  http().reply(kMangaPost, R"({"share_url":"http://server.test/share/9","mid":9,"next_sort":3})");
  publish();
  startSignedIn();
  open(MangaUpload::kName);
  settle();
  EXPECT_NE(get<MangaModel>().pending()->getMid(), book);
  EXPECT_TRUE(get<MangaModel>().data()->empty());
}

}  // namespace
}  // namespace vx::test
