#include "account/tutorial.h"

#include <array>

#include "account/tutorial_view.h"
#include "core/scene_library.h"
#include "core/session.h"
#include "core/translations.h"
#include "core/vxanalysis.h"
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

struct Tutorial::Mark {
  const char* field;  // of the state file, and the name of its picture
  const char* titleKey;
  const char* textKey;
  double delay = 0;  // lets the screen behind it arrive first
  const char* shownEvent = nullptr;
  const char* closedEvent = nullptr;
  const char* button = nullptr;  // the text of key "OK" unless given
};

void Tutorial::talk() {
  logEvent(app_, "B007");
  show({"talk", "tutorialTalk", "tutorialTalkText", 500, nullptr, "B008"});
}

void Tutorial::tweet() {
  logEvent(app_, "B005");
  show({"tweet", "tutorialTweet", "tutorialTweetText", 250, nullptr, "B006"});
}

void Tutorial::message() { show({"message", "tutorialMessage", "tutorialMessageText", 500}); }

void Tutorial::tag() { show({"tag", "Tags", "tutorialTagText", 0, "B016", "B017", "O K"}); }

void Tutorial::editAccount() {
  show({"editAccount", "tutorialAccount", "tutorialAccountText", 0, "B011"});
}

void Tutorial::show(const Mark& mark) {
  if (!app_.userInfoData.signedIn() || seen(mark)) return;
  const auto open = [this, mark, scene = app_.scenes().getCurrentSceneName()] {
    // A mark that would cover another, or the wrong page, waits for the next visit.
    if (showing_ || app_.get<TutorialView>().isShown() || seen(mark) ||
        scene != app_.scenes().getCurrentSceneName()) {
      return;
    }
    markSeen(mark);
    logEvent(app_, mark.shownEvent);
    const Action closed = [this, mark] { logEvent(app_, mark.closedEvent); };
    showing_ =
        ui::showDialog(app_, {.icon = std::string("Images/tutorial/") + mark.field + ".png",
                              .title = core::tr(app_, mark.titleKey),
                              .message = core::tr(app_, mark.textKey),
                              .buttons = {{.str = mark.button ? mark.button : core::tr(app_, "OK"),
                                           .action = closed}},
                              .onCancel = closed})
            .lifetime();
  };
  app_.timers().performWithDelay(app_.get<core::Session>().lifetime(), mark.delay, open);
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
