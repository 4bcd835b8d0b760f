// The whole app under a random finger. VOXIRO_SEED and VOXIRO_STEPS make another or a longer run.
#include "support/havoc/monkey.h"

#include <cstdlib>
#include <iostream>

#include "contracts/ui.h"
#include "support/groups.h"
#include "support/havoc/aftermath.h"
#include "support/havoc/damage.h"
#include "support/havoc/saboteur.h"

namespace vx::test {
namespace {

constexpr int kStepsBetweenChecks = 80;

int setting(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value ? std::atoi(value) : fallback;
}

class Rampage {
 public:
  explicit Rampage(Saboteur::Plan plan)
      : saboteur_(std::make_shared<Saboteur>(plan)),
        journey_(saboteur_->between(
            {.serverOptions = {"--timed-space", "20"}, .language = plan.seed % 2 ? "en" : "ja"})),
        phone_(journey_.newPhone(plan.seed % 3 ? PlatformKind::android : PlatformKind::ios)) {
    makeFriends();
    signIn();
  }

  void run(int steps) {
    Monkey monkey(phone_, saboteur_->plan.seed);
    for (int step = 1; step <= steps; ++step) {
      Dice dice(saboteur_->plan.seed, "world" + std::to_string(step));
      if (dice.oneIn(25)) benDoesSomething(dice);
      if (saboteur_->plan.damagedOneIn > 0 && dice.oneIn(25)) showAPopup(dice);
      monkey.step();
      for (const std::string& error : phone_.takeErrors()) ADD_FAILURE() << step << ": " << error;
      if (step % kStepsBetweenChecks == 0 || step == steps) check(dice);
    }
    std::cout << monkey.report() << std::endl;
    EXPECT_GT(monkey.scenesReached().size(), 2) << "The run has hardly left home.";
  }

 private:
  // A new account has nothing to tap on: no timeline, no notice, no group.
  void makeFriends() {
    journey_.post(ann_, "/friendships/create.php",
                  {{"my_uid", ann_.uid()}, {"uid", "1,2,5," + ben_.uid()}});
    group_ = newGroup(journey_, ben_, {ann_}, "Choir");
    journey_.post(ben_, "/message/send.php", {{"target_uid", ann_.uid()}});
    // Several follows in a row make a notice with a list of its own.
    follow(journey_, journey_.newAccount("Cleo"), ann_);
    voice_ = journey_
                 .post(ben_, "/voice/tts.php",
                       {{"userId", ben_.uid()},
                        {"text", "Hello"},
                        {"voice", "male"},
                        {"lang", "en"}})["abs_url"]
                 .textOr();
    ASSERT_EQ(benPosts("/closespace/post.php", group_)["result"].textOr(), "success");
  }

  Json benPosts(const std::string& path, const std::string& sid) {
    return journey_.post(ben_, path, {{"type", "0"}, {"status", voice_}, {"sid", sid}});
  }

  void benDoesSomething(Dice& dice) {
    std::cout << "    Ben does something" << std::endl;
    const SharedState& page = phone_.app().G;
    if (page.place() != Place::timeline) {
      benPosts("/" + std::string(placeName(page.place())) + "/post.php", page.sid().text());
    } else {
      benPosts(dice.among({"/timeline/update.php", "/closespace/post.php"}), group_);
    }
  }

  void showAPopup(Dice& dice) {
    const std::string layout = strangeLayout(journey_.server().url(), dice);
    std::cout << "    a popup to " << Json::parse(layout).at(1)["page"].dump() << std::endl;
    phone_.get<contracts::Ui>().showLayout(layout);
  }

  void signIn() {
    phone_.storeSession(ann_.profile);
    phone_.start();
  }

  void check(Dice& dice) {
    std::cout << "going home" << std::endl;
    saboteur_->resting = true;
    const testing::AssertionResult home = findsTheWayHome(phone_);
    EXPECT_TRUE(home);
    EXPECT_TRUE(keptToItsFolder(phone_));
    saboteur_->resting = false;
    // Much is fetched only once a run, and would never meet a second damage.
    if (!home || !phone_.app().userInfoData.signedIn() || dice.oneIn(2)) signIn();
  }

  std::shared_ptr<Saboteur> saboteur_;
  Journey journey_;
  Phone& phone_;
  Account ann_ = journey_.newAccount("Ann");
  Account ben_ = journey_.newAccount("Ben");
  std::string group_;
  std::string voice_;
};

TEST(Monkey, WithLateAndReorderedReplies) {
  Rampage({.seed = setting("VOXIRO_SEED", 1), .lateOneIn = 2}).run(setting("VOXIRO_STEPS", 120));
}

TEST(Monkey, WithDamagedReplies) {
  Rampage({.seed = setting("VOXIRO_SEED", 2), .damagedOneIn = 3, .lateOneIn = 6})
      .run(setting("VOXIRO_STEPS", 120));
}

}  // namespace
}  // namespace vx::test
