#include "openspace/openspace_cache.h"

#include "core/library.h"
#include "core/scene_library.h"
#include "core/session.h"
#include "core/translations.h"
#include "core/vxnetwork.h"
#include "openspace/list/openspacelist_model.h"
#include "openspace/room/room_scene.h"
#include "ui/response_popup.h"
#include "ui/screen_helpers.h"
#include "ui/userimage.h"
#include "ui/vxpopup.h"

namespace vx::openspace {
namespace {

constexpr Size kRejectBox{W - 80, 414};
constexpr double kOwnRejectTime = 4000;

void drawRejectPopup(App& app, const ui::Sheet& sheet, const RejectedUser& user, bool own) {
  const Group box = ui::vxpopup::create(
      app, {.group = sheet.group(), .size = kRejectBox, .position = app.screen().center()});
  const std::string title =
      own ? core::tr(app, "YouWereSentOut")
          : core::textTruncate(app, user.user_name, "...", 185, 33) + core::tr(app, "WasSentOut");
  ui::shrinkToWidth(kRejectBox.width - 40,
                    box.newText({title, 33, own ? ui::kRed : ui::kDarkGreen, true}).at({0, -140}));

  ui::newCircle(app, {.group = box, .image_url = user.userimage_url, .position = {-246, -70}});
  box.newText({core::textTruncate(app, user.user_name, "...", 380, 30), 30, ui::kTextColor})
      .at(Anchor::centerLeft, {-122, -40});
  box.newText({core::textTruncate(app, "@" + user.alias, "...", 380, 27), 27, ui::kSubTextColor})
      .at(Anchor::centerLeft, {-122, 4});
  ui::newButton(app, {.group = box,
                      .str = core::tr(app, own ? "LeaveTheSpace" : "Close"),
                      .frame = Rect::around({0, 140}, {kRejectBox.width - 46, 75}),
                      .style = own ? ui::ButtonStyle::danger : ui::ButtonStyle::primary,
                      .action = sheet.closer()});
}

}  // namespace

OpenspaceCache::OpenspaceCache(App& app) : app_(app) {
  app.get<core::Session>().logoutActions.add(app.lifetime(), [this] {
    data.clear();
    notificationData.clear();
  });
}

void OpenspaceCache::enter(const OpenSpaceRecord& record, double time) {
  app_.G.openspace_id = record.sid;
  data[record.sid] = record;
  enterRoom(app_, {.sid = record.sid}, Effect::fromRight, time);
}

void OpenspaceCache::setNotification(SpaceId sid) {
  const bool on = !checkNotification(sid);
  if (on) ui::toast(app_, ui::Toast::notificationsOn);
  notificationData[sid] = on;
  app_.get<core::Vxnetwork>().networkRequest2(
      app_.lifetime(), {.url = on ? "/openspace/push_setting.php" : "/openspace/push_destroy.php",
                        .fields = core::userFields(app_, {{"sid", sid}}),
                        .listener = [this, sid, on](const core::ServerReply& reply) {
                          if (reply.succeeded()) notificationData[sid] = on;
                        }});
}

bool OpenspaceCache::checkNotification(SpaceId sid) const {
  return notificationData.contains(sid) && notificationData.at(sid);
}

void OpenspaceCache::showRejectPopup(Lifetime room, const std::vector<RejectedUser>& users) {
  // The group outlasts the handle by the fade, and polls go on listing the same users.
  if (users.empty() || rejectPopup_.group()) return;
  const bool own = users.front().uid == app_.userInfoData.id;
  const Action leave = [this] { app_.get<core::SceneLibrary>().goScene(); };
  rejectPopup_ = ui::Sheet(
      app_, {.owner = std::move(room), .filter = ui::kDim, .onClosed = own ? leave : nullptr});
  drawRejectPopup(app_, rejectPopup_, users.front(), own);
  if (!own) return;
  app_.get<OpenspacelistModel>().updateRequired = true;
  app_.timers().performWithDelay(rejectPopup_.lifetime(), kOwnRejectTime, rejectPopup_.closer());
}

}  // namespace vx::openspace
