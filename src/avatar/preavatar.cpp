#include "avatar/preavatar.h"

#include "contracts/users.h"
#include "core/translations.h"
#include "core/vxnetwork.h"
#include "ui/response_popup.h"
#include "ui/userimage.h"

namespace vx::avatar {
namespace {

constexpr double kDelay = 100;
constexpr double kObjectScale = 0.15;
constexpr Point kObjectPlace{70, -10};

}  // namespace

void lightMode(App& app) {
  UserInfoData& user = app.userInfoData;
  user.lightMode = !user.lightMode;
  ui::toast(app, core::tr(app, user.lightMode ? "LightModeTurnedOn" : "LightModeTurnedOff"));
  app.get<core::Vxnetwork>().request(
      app.lifetime(), {.url = "/users/set_light_mode.php",
                       .fields = core::userFields(app, {{"mode", user.lightMode ? 1 : 0}})});
}

Group Preavatar::create(const Group& parent, UserId uid, const std::string& userimage_url) {
  group_ = parent.newGroup();
  ui::newCircle(app_, {.group = group_, .image_url = userimage_url, .notBackground = true});
  group_.onTap([&app = app_, uid] {
    app.get<contracts::Users>().toggleMiniUserPage(uid, contracts::Users::ProfileCache::userPage);
  });
  // Owned by the group, so that a picture removed meanwhile is never announced.
  app_.timers().performWithDelay(group_.lifetime(), kDelay, [this, uid] {
    dispatchEvent(AvatarCreatedEvent{group_, uid});
  });
  const Rect area = areaSet_ ? area_ : Rect{0, app_.H - 400, W, 400};
  Random& random = app_.random();
  group_.setPosition({static_cast<double>(random.between(static_cast<int>(area.x),
                                                         static_cast<int>(area.x + area.width))),
                      static_cast<double>(random.between(static_cast<int>(area.y),
                                                         static_cast<int>(area.y + area.height)))});
  return group_;
}

void Preavatar::setMoveArea(double maxX, double maxY, double minX, double minY) {
  area_ = {minX, minY, maxX - minX, maxY - minY};
  areaSet_ = true;
}

std::string Preavatar::setObject(const DisplayObject& object) {
  object.setScale(kObjectScale);
  const std::string id = randomText();
  objects_.insert_or_assign(id, object);
  if (!group_) {
    object.removeSelf();
    return id;
  }
  group_.insert(object);
  object.setPosition(kObjectPlace);
  return id;
}

void Preavatar::removeObject(const std::string& id) {
  if (id == "-1") {
    for (const auto& [key, object] : objects_) object.removeSelf();
    return;
  }
  if (const auto entry = objects_.extract(id)) entry.mapped().removeSelf();
}

void Preavatar::destroy() {
  group_.removeSelf();
  group_ = {};
}

}  // namespace vx::avatar
