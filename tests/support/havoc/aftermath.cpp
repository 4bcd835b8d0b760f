#include "support/havoc/aftermath.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "contracts/notifications.h"
#include "contracts/timeline.h"
#include "core/back_library.h"
#include "platform/display/input.h"
#include "platform/display/node.h"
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

bool tapAWayOut(TestApp& phone, int attempt) {
  std::set<std::string> labels{"back", "close"};
  for (const char* key : {"Close", "Cancel", "account_LogInAgain"}) labels.insert(phone.tr(key));
  std::vector<Control> controls = controlsOn(phone.stage());
  std::erase_if(controls, [&](const Control& control) { return !labels.contains(control.label); });
  if (controls.empty()) return false;
  phone.tap(controls[attempt % controls.size()].point);
  return true;
}

}  // namespace

testing::AssertionResult findsTheWayHome(TestApp& phone) {
  const double start = phone.timers().now();
  std::string obstacle;
  for (int attempt = 0; phone.timers().now() - start < kLongestWayHome; ++attempt) {
    while (!phone.device().alerts.empty()) phone.device().choose(-1);
    obstacle = whatIsInTheWay(phone);
    if (obstacle.empty()) return testing::AssertionSuccess();
    const bool byButton = attempt >= kBackKeysFirst && attempt % 2 == 0;
    if (!byButton || !tapAWayOut(phone, attempt / 2)) phone.back();
    phone.wait(kPause);
  }
  return testing::AssertionFailure()
         << "In the way home: " << obstacle << ". On screen, in scene \"" << phone.scene()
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
