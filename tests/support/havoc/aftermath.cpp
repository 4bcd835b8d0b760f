#include "support/havoc/aftermath.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <regex>

#include "contracts/notifications.h"
#include "contracts/timeline.h"
#include "core/back_library.h"
#include "core/scene_library.h"
#include "platform/display/input.h"
#include "platform/display/node.h"
#include "support/fake_views.h"
#include "support/havoc/controls.h"
#include "support/havoc/damage.h"
#include "timeline/home/home_model.h"

namespace vx::test {
namespace {

namespace fs = std::filesystem;

// Longer than a request's retries and time-out together.
constexpr double kLongestWayHome = 150'000;
constexpr double kPause = 700;
constexpr int kBackKeysFirst = 6;
constexpr Point kMiddle{320, 500};

bool isCovered(const Stage& stage, Point point) {
  const auto targets = stage.input().targetsAt(point);
  return std::ranges::count(targets, stage.overlay()) > 0 &&
         std::ranges::any_of(targets.begin(), std::ranges::find(targets, stage.overlay()),
                             [](const DisplayObject& object) {
                               const InputListeners& input = object.node()->input;
                               return input.swallows || !input.tap.empty();
                             });
}

bool tabsAnswer(TestApp& phone) {
  using timeline::HomeTab;
  // Reading the timeline puts the title bar away.
  if (!phone.shows("HomeTabPortal")) phone.drag(kMiddle, {0, 300});
  for (const auto& [key, tab] :
       {std::pair("HomeTabSpaces", HomeTab::spaces), std::pair("HomeTabPortal", HomeTab::portal)}) {
    if (!phone.shows(key)) return false;
    phone.tap(phone.find(key).contentBounds().center());
    if (phone.get<timeline::HomeModel>().getId() != tab) return false;
  }
  return true;
}

// Empty when nothing is.
std::string whatIsInTheWay(TestApp& phone) {
  App& app = phone.app();
  const bool signedIn = app.userInfoData.signedIn();
  if (phone.scene() != (signedIn ? "home" : "firstEdit")) return "another page";
  if (phone.scenes().isChanging() || isCovered(phone.stage(), kMiddle)) return "a cover";
  if (app.get<core::BackLibrary>().check() != (signedIn ? 1 : 0)) return "a back entry";
  if (app.G.isCheckRecording || app.audio().isRecording()) return "a recording";
  if (!signedIn) return "";
  if (app.get<contracts::Notifications>().stop) return "a hold on the notices";
  if (app.get<contracts::Timeline>().scrollControllerPause) return "a hold on the cards";
  if (app.G.nowPage != "home") return "the page name " + app.G.nowPage;
  return tabsAnswer(phone) ? "" : "tabs that do not answer";
}

// What a user who wants out looks for: a back or close button, or a question's Cancel. Pictures
// say it in their file names.
bool leadsAway(TestApp& phone, const std::string& label) {
  static const std::regex kPicture(
      R"((^|/|_)(popup)?close(btn|icon|pushicon|-green|-white)?\d*\.png$|/backbtn\.png$|cancel\.png$)",
      std::regex::icase);
  if (label == "back" || label == "close" || std::regex_search(label, kPicture)) return true;
  // The draw's stage keeps the user until a melody is picked and its card has shown.
  if (label == "melody") return true;
  for (const char* key : {"Close", "Cancel", "account_LogInAgain"}) {
    if (label == phone.tr(key)) return true;
  }
  return false;
}

// Some screens ask before they let the user go, as a timed room, an editor with unsaved changes
// and the tutorial's editor do; the way out is to say yes.
bool agrees(TestApp& phone, const std::string& label) {
  for (const char* key : {"OK", "CommentReachedLimitBtn"}) {
    if (label == phone.tr(key)) return true;
  }
  return label.ends_with("/ok.png") || label.ends_with("/yesBtn.png");
}

// A user who wants home presses back a few times, and then looks for a way out on the screen.
class WayHome {
 public:
  explicit WayHome(TestApp& phone) : phone_(phone) {}

  void step() {
    std::vector<Control> away;
    std::vector<Control> yes;
    for (const Control& control : controlsOn(phone_.stage())) {
      if (leadsAway(phone_, control.label)) away.push_back(control);
      if (agrees(phone_, control.label)) yes.push_back(control);
    }
    const int attempt = attempts_++;
    // A question is answered as soon as it is up, since the back key would only put it away, and
    // by turns with yes and no, so that a yes that leads to nothing is not given for ever. Never
    // twice running, so that a yes that stays on screen leaves room for the back key.
    const bool answering = !yes.empty() && !std::exchange(answered_, false);
    if (attempt >= kBackKeysFirst && answering) {
      answered_ = true;
      const bool agreeing = answers_++ % 2 == 0 || away.empty();
      return tap(agreeing ? yes : away, answers_ / 2);
    }
    // Every other turn stays with the back key, which may bring up a question that a button
    // would not, as the tutorial's editor asks to save at its button but to leave at the key.
    if (attempt >= kBackKeysFirst && attempt % 4 == 0 && !away.empty()) {
      return tap(away, attempt / 4);
    }
    // A page may keep the user until a text is shortened, as the comment editor does with a
    // comment that is too long; the user empties it.
    if (attempt >= kBackKeysFirst && attempt % 4 == 2 && emptiesAField()) return;
    std::cout << "home? [" << phone_.scene() << "] back" << std::endl;
    phone_.back();
  }

 private:
  bool emptiesAField() {
    for (const Control& control : controlsOn(phone_.stage())) {
      const auto& field = control.field;
      if (!field || !field->options.isEditable || field->text().empty()) continue;
      std::cout << "home? [" << phone_.scene() << "] empty " << control.label << std::endl;
      field->focus();
      field->setText("");
      field->tell(TextFieldEvent::Phase::editing);
      return true;
    }
    return false;
  }

  void tap(const std::vector<Control>& controls, int turn) {
    const Control& control = controls[turn % controls.size()];
    std::cout << "home? [" << phone_.scene() << "] " << control.label << std::endl;
    phone_.tap(control.point);
  }

  TestApp& phone_;
  int attempts_ = 0;
  int answers_ = 0;
  bool answered_ = false;
};

}  // namespace

testing::AssertionResult findsTheWayHome(TestApp& phone) {
  const double start = phone.timers().now();
  std::string obstacle;
  WayHome way(phone);
  while (phone.timers().now() - start < kLongestWayHome) {
    while (!phone.device().alerts.empty()) phone.device().choose(-1);
    obstacle = whatIsInTheWay(phone);
    if (obstacle.empty()) return testing::AssertionSuccess();
    way.step();
    phone.wait(kPause);
  }
  std::string history;
  for (const core::SceneEntry& entry : phone.get<core::SceneLibrary>().sceneTable) {
    history += (history.empty() ? "" : " > ") + entry.page;
  }
  return testing::AssertionFailure() << "In the way home: " << obstacle << ". History: " << history
                                     << ". On screen, in scene \"" << phone.scene()
                                     << "\":" << describe(sightsOn(phone.stage()));
}

testing::AssertionResult keptToItsFolder(TestApp& phone) {
  const fs::path data = fs::path(*phone.files().pathForFile("x")).parent_path().parent_path();
  const fs::path own = data.parent_path();
  for (const fs::path& folder :
       {own, own.parent_path(), fs::current_path(), fs::path(programFolder())}) {
    for (const auto& entry : fs::directory_iterator(folder)) {
      if (entry.path().filename().string().find(kEscapee) != std::string::npos) {
        return testing::AssertionFailure() << entry.path() << " was written.";
      }
    }
  }
  std::vector<std::string> browsed = phone.device().openedUrls;
  if (const auto page = phone.views().openWebView()) browsed.push_back(page->url);
  for (const std::string& url : browsed) {
    if (url.starts_with("file:") || url.starts_with("javascript:") || url.starts_with('/')) {
      return testing::AssertionFailure() << url << " was opened.";
    }
  }
  return testing::AssertionSuccess();
}

}  // namespace vx::test
