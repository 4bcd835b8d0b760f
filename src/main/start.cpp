#include "main/start.h"

#include "contracts/ui.h"
#include "core/back_library.h"
#include "core/links.h"
#include "core/services.h"
#include "core/session.h"
#include "core/start_user_info.h"
#include "core/translations.h"
#include "core/vxanalysis.h"
#include "main/wiring.h"
#include "platform/audio/audio.h"
#include "platform/device.h"
#include "platform/display/graphics.h"

namespace vx {
namespace {

constexpr auto kDeviceIdKey = "deviceID";

std::string deviceId(const Files& files) {
  if (const auto stored = files.getKeychainValue(kDeviceIdKey)) return *stored;
  const std::string id = newUuid();
  files.putKeychainValue(kDeviceIdKey, id);
  return id;
}

void purgeTemporary(const Files& files) {
  for (const std::string& name : files.list("", Dir::temporary)) {
    files.deleteDocument(name, Dir::temporary);
  }
  // With the copies of picked videos that a run killed before their upload was answered left.
  files.deleteDocument("video", Dir::temporary);
  files.createDirectory("video", Dir::temporary);
}

void onSystemEvent(App& app, const SystemEvent& event) {
  switch (event.type) {
    case SystemEvent::Type::applicationStart:
      // The temporary folder was emptied a moment ago, and downloads may already lie in it.
    case SystemEvent::Type::applicationOpen:
      app.get<core::Links>().vxGotoScene(event.url);
      break;
    case SystemEvent::Type::applicationResume:
      app.files().deleteDocument("myvoice.m4a", Dir::temporary);
      app.get<core::Vxanalysis>().resume();
      break;
    case SystemEvent::Type::applicationSuspend:
    case SystemEvent::Type::applicationExit:
      app.get<core::Vxanalysis>().suspend();
      break;
  }
}

void listenToSystem(App& app) {
  EventDispatcher& runtime = app.runtime();
  runtime.addEventListener<core::PushEvent>(app.lifetime(), [&app](const core::PushEvent& push) {
    app.get<core::Links>().gotoPage(push.payload["custom"]["url"].textOr());
  });
  runtime.addEventListener<SystemEvent>(
      app.lifetime(), [&app](const SystemEvent& event) { onSystemEvent(app, event); });
  runtime.addEventListener<BackKeyEvent>(app.lifetime(), [&app](const BackKeyEvent&) {
    // A page that is still sliding in has not saved its back entry yet.
    if (!app.scenes().isChanging()) app.get<core::BackLibrary>().action();
  });
}

void checkMaintenance(App& app) {
  app.network().request(
      app.lifetime(), {.url = app.config.maintenanceUrl, .timeout = core::Vxnetwork::kTimeout},
      [&app](const NetworkEvent& event) {
        const Json reply = Json::parse(event.response);
        if (!event.ok() || !reply["maintenance"].truthy()) return;
        const Json layout = reply["data"];
        app.get<contracts::Ui>().showLayout(layout.isText() ? layout.textOr() : layout.dump());
      });
}

}  // namespace

void wireApp(App& app) {
  app.graphics().translate = [&app](std::string_view key) { return core::tr(app, key); };
  wireUi(app);
  wireAccount(app);
  wireRecording(app);
  wirePlayback(app);
  wirePostcells(app);
  wireTimeline(app);
  wireAvatar(app);
  wireOpenspace(app);
  wireGroupspace(app);
  wireUsers(app);
  wireNotifications(app);
  wireDiscovery(app);
  wireSharing(app);
  wireStore(app);
  wireGames(app);
  listenToSystem(app);
}

void startApp(App& app, const std::string& link) {
  app.get<core::Translations>();  // its texts are read while the rest is set up
  app.stage().setMultitouch(false);
  app.deviceID = deviceId(app.files());
  app.get<core::Analytics>().init(app.osIos() ? app.config.analyticsKeyIos
                                              : app.config.analyticsKeyAndroid);
  wireApp(app);
  if (app.osIos()) app.get<core::PushService>().registerForPushNotifications();
  if (app.audio().getVolume() == 0) app.audio().setVolume(0.5);
  purgeTemporary(app.files());

  app.get<core::StartUserInfo>().request();
  app.get<core::Vxanalysis>().resume();
  checkMaintenance(app);
  app.get<core::Session>().login();
  app.timers().post(app.lifetime(), [&app, link] {
    app.runtime().dispatchEvent(SystemEvent{SystemEvent::Type::applicationStart, link});
  });
}

}  // namespace vx
