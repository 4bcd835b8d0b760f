#include "avatar/avatar.h"

#include <cmath>

#include "core/vxnetwork.h"
#include "platform/crypto.h"

namespace vx::avatar {

Avatar::Avatar(App& app, Options options)
    : app_(app),
      options_(options),
      view_(std::make_unique<AvatarView>(app, AvatarView::Options{})),
      motions_(app.timers(), app.random()) {}

Group Avatar::create(const Group& parent, const Source& source) {
  const bool isOwn = source.uid ? source.uid == app_.userInfoData.id : source.url.empty();
  const Group holder = newView(parent, source.uid, isOwn);
  if (source.uid) {
    fetch("/avatar/get_avatar.php", source.uid, source.scale);
  } else if (!source.url.empty()) {
    app_.network().request(build_, {.url = source.url, .timeout = core::Vxnetwork::kTimeout},
                           [this](const NetworkEvent& event) {
                             receive(event.ok() ? Json::parse(event.response)["contents"] : Json());
                           });
  } else {
    receive(source.data);
  }
  return holder;
}

Group Avatar::recovery(const Group& parent, UserId uid) {
  const Group holder = newView(parent, uid, uid == app_.userInfoData.id, /*stopsLoops=*/true);
  fetch("/avatar/recovery.php", uid, std::nullopt);
  return holder;
}

Group Avatar::newView(const Group& parent, UserId uid, bool isOwn, bool stopsLoops) {
  const Group holder = parent.newGroup();
  const Lifetime build = build_.renew();
  requestId_ = randomText();
  isOwn_ = isOwn;
  view_ = std::make_unique<AvatarView>(
      app_, AvatarView::Options{.holder = holder,
                                .figure = {.scale = options_.scale,
                                           .center = options_.position,
                                           .avatarShadow = options_.avatarShadow},
                                .uid = uid,
                                .isOwn = isOwn});
  view_->addEventListener<AvatarCreatedEvent>(build, [this, stopsLoops](const auto& event) {
    motions_.stopEvent(stopsLoops);
    handOver(event);
  });
  view_->addEventListener<AvatarFailedEvent>(build,
                                             [this](const auto& event) { dispatchEvent(event); });
  return holder;
}

void Avatar::fetch(const char* path, UserId uid, const std::optional<std::string>& scale) {
  uid_ = uid;
  app_.get<core::Vxnetwork>().request(
      build_,
      {.url = path,
       .fields = {{"token", app_.userInfoData.token},
                  {"uid", app_.userInfoData.id},
                  {"target_uid", uid},
                  {"scale", scale},
                  {"language", app_.isLanguage}},
       .listener = [this, uid](const core::ServerReply& reply) { receive(reply["contents"], uid); },
       .gaveUp = [this] { receive({}); }});
}

void Avatar::receive(const Json& contents, UserId uid) {
  const Json list = Json::parse(contents.textOr());
  if (isOwn_ && list.isArray() && list.size() > 0) app_.userInfoData.avatar_data = list;
  view_->prepare({.data = list, .id = requestId_, .uid = uid});
}

void Avatar::handOver(const AvatarCreatedEvent& event) {
  motions_.setFigure(view_->figure());
  try {
    dispatchEvent(event);
  } catch (...) {
    // Nobody knows how far the caller got with it; the event loop logs the error.
    event.group.removeSelf();
    throw;
  }
}

std::string Avatar::setObject(const DisplayObject& object, Point at) {
  std::erase_if(carried_, [](const auto& entry) { return !entry.second; });
  group().insert(object);
  object.setPosition(kHeadCorner + at);
  keepReadable(object);
  return carried_.insert_or_assign(randomText(), object).first->first;
}

bool Avatar::removeObject(const std::string& id) {
  const auto entry = carried_.extract(id);
  if (entry) entry.mapped().removeSelf();
  return !entry.empty();
}

void Avatar::removeAllObjects() {
  for (const auto& [id, object] : std::exchange(carried_, {})) object.removeSelf();
}

void Avatar::walkToTarget(double targetX, double /*targetY*/) {
  if (!group()) return;
  turnTowards(targetX);
  motions_.walk(targetX, [this] { lookUpCenter(); });
  dispatchEvent(ChangePositionEvent{});
}

void Avatar::lookUpCenter() { turnTowards(W / 2); }

void Avatar::turnTowards(double x) {
  const Group figure = group();
  figure.setScale(figure.x() <= x ? -options_.scale : options_.scale, figure.yScale());
  for (const auto& [id, object] : carried_) keepReadable(object);
}

void Avatar::keepReadable(const DisplayObject& object) const {
  object.setScale(std::copysign(object.xScale(), group().xScale()), object.yScale());
}

}  // namespace vx::avatar
