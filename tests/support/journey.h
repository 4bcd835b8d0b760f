// Whole apps against the real local server, on one clock: whichever app waits, time passes for
// all. See docs/testing.md.
#pragma once

#include "support/live_clock.h"
#include "support/local_server.h"
#include "support/test_app.h"

namespace vx::test {

// An account on the server, with or without a phone.
struct Account {
  Json profile;

  std::string uid() const { return profile["uid"].textOr(); }
  std::string token() const { return profile["token"].textOr(); }
  std::string alias() const { return profile["alias"].textOr(); }
};

// Its account is empty when it was made by newPhone().
class Phone : public TestApp, public Account {
 public:
  using TestApp::TestApp;
};

// Opens the left menu and taps one of its rows.
inline void openLeftMenuRow(Phone& phone, const std::string& row) {
  phone.tap("leftMenuBtn.png");
  phone.settle();
  phone.scrollTo(row);
  phone.settle();
  phone.tap(row);
  phone.settle();
}

// Opens the face or the fashion editor ("FaceEdit", "FashionEdit") from the own user page, and
// waits for its grid, which begins with `firstPart`.
inline void openEditorFromOwnPage(Phone& phone, const char* row, const char* firstPart) {
  if (phone.app().scenes().getCurrentSceneName() != "lib.userpageCreate") {
    phone.openLink("voxiro://open?page=userpageCreate&status=" + phone.uid());
  }
  phone.waitFor("@" + phone.alias());
  phone.settle();
  phone.tap("avatar");
  phone.tap(row);
  phone.waitFor(firstPart);
  phone.waitUntilGone("Loading");
}

// From home to the stage of the first gacha, ready for its first draw.
inline void openGachaStage(Phone& phone) {
  phone.tap("leftMenuBtn.png");
  phone.tap("GachaList");
  phone.waitForScene("Controller.gachaList");
  phone.tap("Fluffy gacha");
  phone.waitForScene("Controller.gacha");
  phone.settle();
  phone.tap("play");
  phone.waitForScene("Controller.gachaPlay");
  phone.settle();
}

// Goes to the timeline and taps the reward button of its first card that offers a video.
inline void tapRewardCard(Phone& phone) {
  phone.tap("HomeTabTimeline");
  phone.wait(2500);
  phone.scrollTo("tl_ads_btn.png");
  phone.drag({320, 700}, {0, -300});
  phone.tap("tl_ads_btn.png");
}

struct JourneyOptions {
  std::vector<std::string> serverOptions;
  std::string language = "en";
  // Puts something between each app and its HTTP client.
  std::function<std::unique_ptr<HttpClient>(std::unique_ptr<HttpClient>, Timers&)> wrapHttp;
  // A long wait does not slow down to real time for the sake of a poll.
  bool hurried = false;
};

class Journey {
 public:
  explicit Journey(JourneyOptions options = {});

  LocalServer& server() { return server_; }
  Phone& firstPhone() { return *phones_.at(0); }
  const std::vector<std::unique_ptr<Phone>>& phones() const { return phones_; }

  Account newAccount(const std::string& name);
  // A phone on which the app has not been started yet.
  Phone& newPhone(PlatformKind platform = PlatformKind::android);
  // A new account, and its app started and settled.
  Phone& newUser(const std::string& name);
  Phone& newUser(const Account& account, const std::string& link = "");

  // Straight to the server, for set-up and checks; the second adds the user's uid and token.
  Json post(const std::string& path, const Fields& fields) { return server_.post(path, fields); }
  Json post(const Account& user, const std::string& path, Fields fields = {},
            const std::map<std::string, FormFile>& files = {});

  void wait(double time) { clock_.wait(time); }
  // Lets replies arrive and transitions end. For what a poll brings, wait for the thing itself.
  void settle() { wait(1000); }
  void waitUntil(const std::function<bool()>& condition, double limit = TestPlatform::kPatience,
                 Here where = Here::current());

 private:
  JourneyOptions options_;
  LocalServer server_;
  LiveClock clock_;
  std::vector<std::unique_ptr<Phone>> phones_;
};

struct JourneyTest : testing::Test, Journey {
  explicit JourneyTest(JourneyOptions options = {}) : Journey(std::move(options)) {}
};

}  // namespace vx::test
