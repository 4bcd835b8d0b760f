#include "notifications/push/push_notification.h"

#include "core/vxnetwork.h"
#include "platform/device.h"

namespace vx::notifications {
namespace {

constexpr auto kInfoFile = "info.json";

void alert(App& app, Lifetime owner, std::string title, std::string message) {
  app.device().showAlert(
      std::move(owner),
      {.title = std::move(title), .message = std::move(message), .buttons = {"OK"}});
}

}  // namespace

Json PushNotification::optionsFromConfig() const {
  return Json::object({{"one_signal_application_key", app_.config.pushApplicationKey},
                       {"google_product_number", app_.config.pushSenderNumber}});
}

void PushNotification::init(const Json& options) {
  const Json key = options["one_signal_application_key"];
  const Json number = options["google_product_number"];
  if (!key.exists()) {
    throw PushSetupError("ERROR : one_signal_application_keyが設定されていません");
  }
  if (!number.exists()) throw PushSetupError("ERROR : google_product_numberが設定されていません");
  if (!number.isText()) {
    throw PushSetupError("ERROR : google_product_numberは文字列にして設定して下さい");
  }
  app_.get<core::PushService>().init(
      key.textOr(), number.textOr(),
      [this, owner = scope_.lifetime()](const core::PushMessage& message) {
        if (owner.alive()) onPushMessage(message);
      });
  is_initialized = true;
}

void PushNotification::onPushMessage(const core::PushMessage& message) {
  const Json& data = message.additionalData;
  if (!data.exists()) return alert(app_, scope_, "OneSignal Message", message.message);
  if (data["discount"].exists()) return alert(app_, scope_, "Discount!", message.message);
  if (data["actionSelected"].exists()) {
    alert(app_, scope_, "Button Pressed!", "ButtonID:" + data["actionSelected"].textOr());
  }
}

void PushNotification::register_() {
  if (const auto stored = app_.files().readText(kInfoFile)) {
    if (const auto known = Json::parse(*stored)["id"].text()) id = known;
  }
  app_.get<core::Vxnetwork>().request(scope_,
                                      {.url = "/notification/init.php",
                                       .fields = {{"token", app_.userInfoData.token},
                                                  {"uid", app_.userInfoData.id},
                                                  {"platform", app_.device().info().platformName()},
                                                  {"language", app_.isLanguage},
                                                  {"id", id}},
                                       .listener = [this](const core::ServerReply& reply) {
                                         const auto answered = reply["id"].text();
                                         if (!answered) return;
                                         id = answered;
                                         if (reply["tags"].exists()) syncTags(reply["tags"]);
                                         app_.files().writeText(kInfoFile, reply.json.dump());
                                       }});
}

void PushNotification::syncTags(const Json& tags) {
  if (!is_initialized) return;
  auto& service = app_.get<core::PushService>();
  service.getTags(scope_, [&service, tags](const core::PushTags& current) {
    std::vector<std::string> names;
    for (const auto& [name, value] : current) names.push_back(name);
    service.deleteTags(names);
    core::PushTags wanted;
    for (const auto& [name, value] : tags.members()) wanted.emplace_back(name, value.textOr());
    service.sendTags(wanted);
  });
}

}  // namespace vx::notifications
