#include "platform/facebook.h"

#include "platform/device.h"
#include "platform/display/graphics.h"
#include "platform/platform.h"

namespace vx {

void FacebookStandIn::login(Lifetime owner, const std::string& /*appId*/,
                            const std::vector<std::string>& /*permissions*/,
                            SessionListener listener) {
  ask(std::move(owner), platform_.graphics().translate("FacebookStandIn_Question"),
      [listener](bool allowed) {
        listener(allowed ? std::optional(FacebookSession()) : std::nullopt);
      });
}

void FacebookStandIn::requestMe(Lifetime owner, Listener listener) {
  platform_.timers().post(std::move(owner),
                          [listener] { listener(R"({"name":"Stand-in User","id":"1"})"); });
}

void FacebookStandIn::showRequestDialog(Lifetime owner, const Parameters& parameters,
                                        Listener listener) {
  const auto message = parameters.find("message");
  ask(std::move(owner), message == parameters.end() ? "" : message->second,
      [listener](bool allowed) {
        listener(allowed ? std::optional<std::string>("fbconnect://success") : std::nullopt);
      });
}

void FacebookStandIn::ask(Lifetime owner, const std::string& question,
                          std::function<void(bool)> onAnswer) {
  const auto& translate = platform_.graphics().translate;
  platform_.device().showAlert(
      std::move(owner),
      {.title = translate("FacebookStandIn_Title"),
       .message = question + "\n\n" + translate("FacebookStandIn_Note"),
       .buttons = {translate("FacebookStandIn_Allow"), translate("FacebookStandIn_Deny")},
       .onChoice = [onAnswer](int button) { onAnswer(button == 0); }});
}

}  // namespace vx
