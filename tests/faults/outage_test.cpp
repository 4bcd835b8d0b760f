// The server goes away and comes back.
#include "core/server_watch.h"
#include "recording/text_voice.h"
#include "recording/uploads.h"
#include "support/groups.h"

namespace vx::test {
namespace {

struct Wing {
  const char* folder;
  const char* page;
  const char* scene;
};

struct Outage : JourneyTest {
  // Longer than any request keeps trying.
  void stayAway() {
    server().stop();
    wait(8000);
  }

  void comeBack() {
    server().start();
    if (ann.shows("ConnectionError")) ann.tap("Refresh");
  }

  Phone& ann = newUser("Ann");
  Account ben = newAccount("Ben");
};

struct RoomOutage : Outage, testing::WithParamInterface<Wing> {
  RoomOutage() {
    sid = path("") == "/closespace/"
              ? newGroup(*this, ben, {ann}, "Tea")
              : post(ben, path("create.php"), {{"title", "Tea"}, {"type", "3"}})["sid"].textOr();
    ann.openLink("voxiro://open?page=" + std::string(GetParam().page) + "&status=" + sid);
  }

  std::string path(const char* name) const { return GetParam().folder + std::string(name); }

  void expectAnnHearsBen() {
    const Json voice =
        post(ben, "/voice/tts.php",
             {{"userId", ben.uid()}, {"text", "Hello"}, {"voice", "male"}, {"lang", "en"}});
    post(ben, path("post.php"),
         {{"sid", sid}, {"type", "0"}, {"status", voice["abs_url"].textOr()}});
    ann.waitUntil([&] { return ann.speaker().isPlaying(".m4a"); });
    EXPECT_FALSE(ann.shows("ConnectionError"));
  }

  std::string sid;
};

TEST_P(RoomOutage, PollingResumesByItself) {
  ann.waitForScene(GetParam().scene);
  settle();
  stayAway();
  comeBack();
  expectAnnHearsBen();
}

TEST_P(RoomOutage, ARoomEnteredMeanwhileComesToLife) {
  waitUntil([&] { return ann.scene() == GetParam().scene; });
  stayAway();
  ann.tap("Refresh");
  wait(8000);
  EXPECT_FALSE(ann.shows("ConnectionError")) << "Once is enough.";
  comeBack();
  wait(2 * core::kServerWatchInterval);
  expectAnnHearsBen();
}

INSTANTIATE_TEST_SUITE_P(, RoomOutage,
                         testing::Values(Wing{"/openspace/", "openspace", "Controller.openspace"},
                                         Wing{"/closespace/", "closeSpaceTweet",
                                              "closeSpaceTweet"}),
                         [](const auto& info) { return info.param.page; });

TEST_F(Outage, NoticesComeAgainByThemselves) {
  stayAway();
  comeBack();
  follow(*this, ben, ann);
  ann.waitFor(containing("Ben"));
}

TEST_F(Outage, AFailedPostTellsTheUserAndTheNextGoesThrough) {
  const auto say = [&] {
    ann.get<recording::TextVoice>().create();
    settle();
    ann.type("Is anybody there?");
    ann.tap("Post");
  };
  server().stop();
  say();
  ann.waitFor("FailedToPost");
  stayAway();
  comeBack();
  say();
  waitUntil([&] { return ann.app().userInfoData.tweet == 1; });
}

struct Silence : AppTest {};

TEST_F(Silence, AnUploadThatIsNeverAnsweredFailsInTheEnd) {
  signIn();
  get<recording::TextVoice>().create();
  settle();
  type("Is anybody there?");
  tap("Post");
  waitUntil([&] { return count("FailedToPost") > 0; }, recording::kUploadTimeout + 1000);
}

}  // namespace
}  // namespace vx::test
