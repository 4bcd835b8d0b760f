#include "core/links.h"
#include "core/scene_library.h"
#include "core/session.h"
#include "main/wiring.h"
#include "notifications/banner/notification_model.h"
#include "notifications/banner/notification_view.h"
#include "notifications/drawers/drawers.h"
#include "notifications/list/space_post_page.h"
#include "notifications/settings/inquiry_page.h"
#include "notifications/settings/push_setting_page.h"
#include "notifications/settings/settings_pages.h"
#include "notifications/settings/timeline_setting_page.h"

namespace vx {

void wireNotifications(App& app) {
  using namespace notifications;
  app.provide<contracts::Notifications, NotificationModel>();
  app.provide<contracts::Drawers, Drawers>();
  addScene<SpacePostPage>(app, SpacePostPage::kName);
  addScene<SettingManagePage>(app, kSettingManagePage);
  addScene<SocialSettingPage>(app, kSocialSettingPage);
  addScene<RecordSettingPage>(app, kRecordSettingPage);
  addScene<GenreSettingPage>(app, kGenreSettingPage);
  addScene<PushSettingPage>(app, kPushSettingPage);
  addScene<InquiryPage>(app, kInquiryPage);
  app.get<core::Links>().addRoute("helpPage", [&app](const core::DeepLink&) {
    app.get<core::SceneLibrary>().gotoScene(kInquiryPage);
  });
  // Only the timeline's side panel would open it, and nothing shows that panel.
  addScene<TimelineSettingPage>(app, kTimelineSettingPage);

  auto& poller = app.get<NotificationModel>();
  auto& banner = app.get<NotificationView>();
  const Action showNextNotification = [&poller, &banner] {
    if (banner.getShowed()) return;
    if (const auto event = poller.popEvent()) banner.create(*event);
  };
  poller.getedEvents.set(app.lifetime(), showNextNotification);
  banner.notificationEndEvent.set(app.lifetime(), showNextNotification);

  auto& session = app.get<core::Session>();
  session.loginActions.add(app.lifetime(), [&poller] { poller.pollingStart(); });
  session.logoutActions.add(app.lifetime(), [&poller] { poller.pollingStop(); });
}

}  // namespace vx
