#include "account/tutorial.h"

#include "core/session.h"
#include "core/translations.h"
#include "core/vxanalysis.h"
#include "ui/vxpopup.h"

namespace vx::account {
namespace {

constexpr auto kStateFile = "tutorial.txt";

Json readState(const App& app) {
  return Json::parse(app.files().readText(app.userInfoData.file(kStateFile)).value_or(""));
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

void Tutorial::tag() { show({"tag", "Tags", "tutorialTagText", 0, "B016", "B017"}); }

void Tutorial::editAccount() {
  show({"editAccount", "tutorialAccount", "tutorialAccountText", 0, "B011"});
}

void Tutorial::show(const Mark& mark) {
  if (!app_.userInfoData.signedIn() || seen(mark)) return;
  const auto open = [this, mark, scene = app_.scenes().getCurrentSceneName()] {
    // A mark that would cover another, or the wrong page, waits for the next visit.
    if (showing_ || seen(mark) || scene != app_.scenes().getCurrentSceneName()) return;
    markSeen(mark);
    logEvent(app_, mark.shownEvent);
    const Action closed = [this, mark] { logEvent(app_, mark.closedEvent); };
    showing_ = ui::showDialog(app_, {.icon = std::string("Images/tutorial/") + mark.field + ".png",
                                     .title = core::tr(app_, mark.titleKey),
                                     .message = core::tr(app_, mark.textKey),
                                     .buttons = {{.str = core::tr(app_, "OK"), .action = closed}},
                                     .onCancel = closed})
                   .lifetime();
  };
  app_.timers().performWithDelay(app_.get<core::Session>().lifetime(), mark.delay, open);
}

bool Tutorial::seen(const Mark& mark) const { return readState(app_)[mark.field].truthy(); }

void Tutorial::markSeen(const Mark& mark) const {
  app_.files().writeText(app_.userInfoData.file(kStateFile),
                         readState(app_).with(mark.field, "1").dump());
}

}  // namespace vx::account
