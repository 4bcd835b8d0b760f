#include "notifications/banner/notification_model.h"

#include <algorithm>

#include "core/links.h"
#include "core/session.h"
#include "core/vxnetwork.h"

namespace vx::notifications {
namespace {

// The server holds each poll until it has news, so the next one can follow at once.
constexpr double kPollGap = 10;
constexpr double kGapAfterFailure = 10'000;
constexpr double kRetryDelay = 3000;

bool concernsSpaceOnScreen(const SharedState& G, const AppNotificationRecord& event) {
  const core::DeepLink link(event.url);
  const std::string page = link.page();
  const auto sid = link.status<SpaceId>();
  if (!sid) return false;
  if (G.nowPage == "tweet" || G.nowPage == "openspace") {
    return (page == "tweet" || page == "openspace" || page == "openspcae") && sid == G.openspace_id;
  }
  return G.nowPage == "closeSpaceTweet" && page == "closespace" && sid == G.closespace_id;
}

}  // namespace

std::optional<AppNotificationRecord> AppNotificationRecord::read(const Json& json) {
  if (!json.isObject()) return std::nullopt;
  return AppNotificationRecord{.message = json["message"].textOr(),
                               .date = json["date"].textOr(),
                               .userimage_url = json["userimage_url"].textOr(),
                               .url = json["url"].textOr()};
}

NotificationModel::NotificationModel(App& app) : app_(app), run_(app.lifetime()) {
  pollingStop();
  app.get<core::Session>().logoutActions.add(app.lifetime(), [this] {
    queue_.clear();
    hash_.reset();
  });
}

void NotificationModel::pollingStart() {
  run_.renew();
  pollIn(kPollGap);
}

void NotificationModel::pollIn(double delay) {
  app_.timers().performWithDelay(run_, delay, [this] { getNotification(); });
}

void NotificationModel::getNotification() {
  // Until the session record is filled, each tick only looks at it.
  if (!app_.userInfoData.signedIn()) return pollIn(kPollGap);
  send("/notification/get_app_notification.php",
       [this, run = run_.lifetime()](const NetworkEvent& event) {
         // The reply of an earlier run still brings its events, but does not set the pace.
         if (!isStoped()) take(Json::parse(event.response));
         if (run) pollIn(event.ok() ? kPollGap : kGapAfterFailure);
         getedEvents();
       });
}

void NotificationModel::getClosespaceBadge() {
  if (!app_.userInfoData.signedIn()) return;
  send("/notification/get_closespace_badge.php",
       [this](const NetworkEvent& event) { tellUnread(Json::parse(event.response)); });
}

// Around the request frame: a poll that fails is not worth retries or a popup.
void NotificationModel::send(const char* path, NetworkListener listener) {
  const core::MultipartFormData form({{"uid", app_.userInfoData.id},
                                      {"token", app_.userInfoData.token},
                                      {"place", app_.G.nowPage.empty() ? "home" : app_.G.nowPage},
                                      {"status", app_.G.pageStatus}});
  app_.network().request(app_.get<core::Session>().lifetime(),
                         form.post(app_.config.urlBase + path, core::Vxnetwork::kTimeout),
                         std::move(listener));
}

void NotificationModel::take(const Json& reply) {
  if (!reply.isObject()) return;
  if (const auto hash = reply["hash"].text(); hash != hash_) {
    hash_ = hash;
    if (const auto popup = reply["remote_popup"].text()) {
      app_.get<core::Vxnetwork>().showRemotePopup(*popup);
    }
    for (const Json& item : reply["events"].items()) {
      if (auto event = AppNotificationRecord::read(item)) queue_.push_back(std::move(*event));
    }
  }
  tellUnread(reply);
}

void NotificationModel::tellUnread(const Json& reply) const {
  const Json unread = reply["closespace_unread"];
  if (unread.number()) unreadEvent(std::max(0, unread.intOr()));
}

bool NotificationModel::isHeld() const {
  const std::string& page = app_.G.nowPage;
  return stop || page == "editThread" || page == "myProfileSettingPage" || isStoped();
}

std::optional<AppNotificationRecord> NotificationModel::popEvent() {
  if (isHeld()) {
    if (retry_) return std::nullopt;
    retry_ =
        app_.timers().performWithDelay(app_.get<core::Session>().lifetime(), kRetryDelay, [this] {
          retry_ = {};
          getedEvents();
        });
    return std::nullopt;
  }
  while (!queue_.empty()) {
    AppNotificationRecord event = std::move(queue_.front());
    queue_.pop_front();
    if (!concernsSpaceOnScreen(app_.G, event)) return event;
  }
  return std::nullopt;
}

}  // namespace vx::notifications
