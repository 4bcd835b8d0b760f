#include "account/tutorial.h"

#include <array>

#include "account/tutorial_view.h"
#include "contracts/players.h"
#include "core/scene_library.h"
#include "core/session.h"
#include "core/translations.h"
#include "core/vxanalysis.h"
#include "ui/sheet.h"
#include "ui/vxpopup.h"

namespace vx::account {
namespace {

constexpr auto kStateFile = "tutorial.txt";
constexpr auto kStage = "tutorial";
// Apart from the stages, whose numbers stay as they are.
constexpr auto kPractice = "practice";
constexpr std::array kStateFields = {kStage,   "postComment", "talk",    "spacetweet",  "tweet",
                                     "listen", "tag",         "message", "editAccount", kPractice};
constexpr auto kFashionEditor = "Controller.avatarFashionEdit";
constexpr auto kHome = "home";

Json readState(const App& app) {
  return Json::parse(app.files().readText(app.userInfoData.file(kStateFile)).value_or(""));
}

void writeState(const App& app, const Json& state) {
  app.files().writeText(app.userInfoData.file(kStateFile), state.dump());
}

void logEvent(App& app, const char* name) {
  if (name) app.get<core::Vxanalysis>().event({.name = name});
}

}  // namespace

void Tutorial::talk() {
  logEvent(app_, "B007");
  show({"talk", "tutorialTalk", "tutorialTalkText", 500, nullptr, "B008", nullptr, kHome});
}

void Tutorial::tweet() {
  logEvent(app_, "B005");
  show({"tweet", "tutorialTweet", "tutorialTweetText", 250, nullptr, "B006", nullptr, kHome});
}

void Tutorial::message() { show({"message", "tutorialMessage", "tutorialMessageText", 500}); }

void Tutorial::tag() { show({"tag", "Tags", "tutorialTagText", 0, "B016", "B017", "O K"}); }

void Tutorial::editAccount() {
  show({"editAccount", "tutorialAccount", "tutorialAccountText", 0, "B011"});
}

void Tutorial::show(const Mark& mark) {
  if (!app_.userInfoData.signedIn() || seen(mark)) return;
  const Lifetime session = app_.get<core::Session>().lifetime();
  if (mark.page) {
    app_.timers().performWithDelay(session, mark.delay, [this, mark] { waitForPage(mark); });
    return;
  }
  app_.timers().performWithDelay(session, mark.delay,
                                 [this, mark, scene = app_.scenes().getCurrentSceneName()] {
                                   // A mark that would cover another, or the wrong page, waits for
                                   // the next visit.
                                   if (showing_ || app_.get<TutorialView>().isShown() ||
                                       scene != app_.scenes().getCurrentSceneName()) {
                                     return;
                                   }
                                   open(mark);
                                 });
}

// A page opened over home at its start, such as the profile editor, would have the mark over it
// and lose its taps to it; so home's marks wait for home to be on top, and then come one by one.
void Tutorial::waitForPage(const Mark& mark) {
  const bool listening = !waiting_.empty();
  waiting_.push_back(mark);
  if (listening) return;
  const Lifetime session = app_.get<core::Session>().lifetime();
  app_.timers().onEnterFrame(waitingFrames_.renew(), [this, session] {
    if (!session || waiting_.empty()) {
      waiting_.clear();
      return waitingFrames_.end();
    }
    const Scenes& scenes = app_.scenes();
    if (scenes.getCurrentSceneName() != waiting_.front().page || scenes.isChanging() || showing_ ||
        ui::sheetShown(app_) || app_.get<TutorialView>().isShown()) {
      return;
    }
    const Mark mark = waiting_.front();
    waiting_.erase(waiting_.begin());
    if (waiting_.empty()) waitingFrames_.end();
    open(mark);
  });
}

void Tutorial::open(const Mark& mark) {
  if (seen(mark)) return;
  markSeen(mark);
  logEvent(app_, mark.shownEvent);
  const Action closed = [this, mark] { logEvent(app_, mark.closedEvent); };
  showing_ =
      ui::showDialog(
          app_,
          {.icon = std::string("Images/tutorial/") + mark.field + ".png",
           .title = core::tr(app_, mark.titleKey),
           .message = core::tr(app_, mark.textKey),
           .buttons = {{.str = mark.button ? mark.button : core::tr(app_, "OK"), .action = closed}},
           .onCancel = closed})
          .lifetime();
  // The playlist's bar stays usable above the dimming: it is the only way to stop what plays.
  if (const Group bar = app_.get<contracts::Players>().pl_bgGroup()) bar.toFront();
}

void Tutorial::setInfo() {
  UserInfoData& user = app_.userInfoData;
  if (!user.signedIn() || user.mainTutorial) return;
  Json state = readState(app_);
  for (const char* field : kStateFields) {
    if (!state[field].exists()) state = state.with(field, "0");
  }
  user.mainTutorial = state[kStage].intOr();
  writeState(app_, state);
}

void Tutorial::create2() {
  const ui::Sheet sheet(app_, {.filter = Color::grey(255, 230), .backEntry = false});
  sheet.group().newImage("Images/tutorial/tuto_main2.png").at(app_.screen().center());
  sheet.group().newHitArea(app_.screen()).onTap([this, sheet] {
    if (!sheet) return;
    sheet.remove();
    logEvent(app_, "B422");
    app_.userInfoData.mainTutorial = 2;
    postComplete();
    app_.get<core::SceneLibrary>().gotoScene(kFashionEditor, Json::object({{"mode", 1}}));
  });
}

void Tutorial::create3() {
  app_.userInfoData.mainTutorial = 3;
  writeState(app_, readState(app_).with("editAccount", "1"));
  postComplete();
}

void Tutorial::postComplete() const {
  if (!app_.userInfoData.signedIn()) return;
  writeState(app_, readState(app_).with(kStage, app_.userInfoData.mainTutorial.value_or(0)));
}

bool Tutorial::practiced() const { return readState(app_)[kPractice].truthy(); }

void Tutorial::practiceDone() const {
  if (app_.userInfoData.signedIn()) writeState(app_, readState(app_).with(kPractice, "1"));
}

bool Tutorial::seen(const Mark& mark) const { return readState(app_)[mark.field].truthy(); }

void Tutorial::markSeen(const Mark& mark) const {
  writeState(app_, readState(app_).with(mark.field, "1"));
}

}  // namespace vx::account
