#include "account/tutorial_view.h"

#include <cmath>

#include "account/first_run.h"
#include "account/tutorial.h"
#include "support/test_app.h"

namespace vx::test {
namespace {

constexpr auto kVoice = "/voice/upload.php";

struct Practice : AppTest {
  Practice() {
    signIn();
    http().reply(kVoice,
                 R"({"status":"OK","abs_url":"http://server.test/media/v.m4a","duration":2})");
    get<account::TutorialView>().practice();
    settle();
  }

  bool onPractice() { return shows("tutorialPracticeTitle") && shows("recButton"); }

  // Holds the record button, and lets go over an icon of the fan.
  void holdAndPick(const std::string& icon) {
    press("recButton");
    wait(2000);
    moveBy(find("Images/recIcon/" + icon + ".png").contentBounds().center() -
           find("recButton").contentBounds().center());
    release();
  }
};

TEST_F(Practice, TheVoiceIsUploadedAndShownButPostedNowhereThenTheStepsGo) {
  EXPECT_EQ(app().G.nowPage, "tutorial_tweet");
  hold("recButton", 2000);
  waitFor("tutorialPostedTitle");
  EXPECT_EQ(http().count(kVoice), 1);
  EXPECT_EQ(http().count("/openspace/post.php") + http().count("/timeline/post.php"), 0);
  EXPECT_TRUE(shows("Tester"));
  EXPECT_TRUE(shows("FewSeconds"));

  tap("OK");
  wait(400);
  EXPECT_TRUE(shows("tutorialPostedTitle"));  // for a moment still
  wait(300);
  EXPECT_FALSE(shows("tutorialPostedTitle"));
  EXPECT_NE(app().G.nowPage, "tutorial_tweet");
  EXPECT_FALSE(shows("recButton"));
}

TEST_F(Practice, ACancelATooShortTakeOrALostUploadShowsTheFailureAndTryAgainLeadsBack) {
  const std::vector<std::function<void()>> failures = {
      [this] { holdAndPick("voice_filter_cancel"); },
      [this] {
        waitUntil([&] { return std::fmod(timers().wallTime(), 1) < 0.2; });
        tap("recButton");
        wait(300);
        EXPECT_TRUE(shows("TooShort"));
        EXPECT_FALSE(shows("tutorialFailedTitle"));  // the popup goes first
      },
      [this] {
        http().replyOnce(kVoice, Reply::transportError());
        hold("recButton", 2000);
      },
  };
  for (const auto& fail : failures) {
    fail();
    waitFor("tutorialFailedTitle");
    EXPECT_EQ(app().G.nowPage, "tutorial_tweet");
    tap("TryAgain");
    settle();
    EXPECT_TRUE(onPractice());
    EXPECT_FALSE(shows("tutorialFailedTitle"));
  }
  EXPECT_EQ(http().count(kVoice), 1);
}

TEST_F(Practice, SkipOrTheBackKeyEndsIt) {
  for (const bool byBack : {false, true}) {
    byBack ? back() : tap("Skip");
    settle();
    EXPECT_FALSE(shows("tutorialPracticeTitle"));
    EXPECT_NE(app().G.nowPage, "tutorial_tweet");
    get<account::TutorialView>().practice();
    settle();
  }
  // A recording that ends after the steps have gone brings no failure step.
  press("recButton");
  wait(2000);
  get<account::TutorialView>().destroyAll();
  release();
  wait(1500);
  EXPECT_FALSE(shows("tutorialFailedTitle"));
}

struct FirstRun : AppTest {
  void newAccount() {
    createAccountOnFirstRun(*this);
    tap("Skip");
    http().last("/friendships/recommend.php").reply(R"({"users":[]})");
    settle();
    tap("Next");
    waitForScene("home");
  }
};

TEST_F(FirstRun, ANewAccountMeetsThePracticeOnce) {
  newAccount();
  waitFor("tutorialPracticeTitle");
  const Json state = Json::parse(files().readText("3/tutorial.txt").value_or(""));
  EXPECT_EQ(state["practice"].textOr(), "1");

  start();
  waitForScene("home");
  settle();
  EXPECT_FALSE(shows("tutorialPracticeTitle"));
  get<account::TutorialView>().afterFirstRun();
  settle();
  EXPECT_FALSE(shows("tutorialPracticeTitle"));
}

}  // namespace
}  // namespace vx::test
