#include "openspace/room/user_option.h"

#include <algorithm>

#include "contracts/users.h"
#include "core/session.h"

namespace vx::openspace {
namespace {

// The status last shown for each user, for the rest of the session.
struct RecordedStatuses {
  explicit RecordedStatuses(App& app) {
    app.get<core::Session>().logoutActions.add(app.lifetime(), [this] { byUser.clear(); });
  }
  std::map<UserId, Presence> byUser;
};

bool isBalloon(std::optional<Presence> status) {
  return status == Presence::recording || status == Presence::posted;
}

}  // namespace

UserOption::UserOption(App& app, Lifetime owner) : app_(app) {
  app.runtime().addEventListener<SetUserInfoEvent>(owner, [this](const SetUserInfoEvent& event) {
    if (actorOf(event.uid)) setStatus(event.uid, readPresence(event.status));
  });
}

void UserOption::setAvatar(UserId uid, FieldActor* actor) {
  if (actor) {
    actors_[uid] = actor;
    return;
  }
  actors_.erase(uid);
  std::erase_if(attached_, [uid](const auto& entry) { return entry.second.uid == uid; });
}

FieldActor* UserOption::actorOf(UserId uid) const {
  const auto found = actors_.find(uid);
  return found == actors_.end() ? nullptr : found->second;
}

void UserOption::setStatus(UserId uid, Presence status) {
  FieldActor* actor = actorOf(uid);
  if (!actor) return;
  if (std::exchange(app_.get<RecordedStatuses>().byUser[uid], status) == status) return;
  if (!isBalloon(status) && status != Presence::wait) return;

  if (status == Presence::wait) {
    removeBalloons(uid);
  } else {
    setObject(uid, actor->newBalloon(), status);
  }
  // The report of a post may come after its voice has begun to play, and the voice still talks.
  if (hasSign(uid)) return;
  status == Presence::recording ? actor->chat() : actor->endedEventOfChat();
}

std::optional<std::string> UserOption::setObject(UserId uid, const DisplayObject& object,
                                                 std::optional<Presence> status, double y) {
  FieldActor* actor = actorOf(uid);
  if (actor) removeBalloons(uid);
  if (!actor || !actor->isStanding()) {
    object.removeSelf();
    return std::nullopt;
  }
  const std::string id = actor->setObject(object, y);
  attached_.insert_or_assign(id, Attached{uid, object, status});
  return id;
}

void UserOption::removeObject(UserId uid, const std::string& id) {
  if (FieldActor* actor = actorOf(uid)) actor->removeObject(id);
  attached_.erase(id);
}

void UserOption::removeBalloons(UserId uid) {
  std::erase_if(attached_, [&](const auto& entry) {
    const Attached& attached = entry.second;
    if (attached.uid != uid || !isBalloon(attached.status)) return false;
    if (FieldActor* actor = actorOf(uid)) actor->removeObject(entry.first);
    return true;
  });
}

bool UserOption::hasSign(UserId uid) const {
  return std::ranges::any_of(attached_, [uid](const auto& entry) {
    return entry.second.uid == uid && !entry.second.status && entry.second.object;
  });
}

}  // namespace vx::openspace
