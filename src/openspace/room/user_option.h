// The room's balloons: what each user present is doing, shown on their avatar, and the other
// signs that the room attaches to avatars.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "openspace/room/field_actor.h"

namespace vx::openspace {

class UserOption {
 public:
  // Follows the users' presence, as the room's polls bring it, while `owner` lives.
  UserOption(App& app, Lifetime owner);

  // The actor that shows a user from now on; none takes it back.
  void setAvatar(UserId uid, FieldActor* actor);
  // Nothing changes while the status is the one last shown for the user, also in an earlier visit.
  void setStatus(UserId uid, Presence status);
  // Attaches `object` to the user's figure, `y` from the top of its head, in place of the user's
  // balloon. An object without a status is no balloon. Nothing when the figure is not standing:
  // the object is then removed.
  std::optional<std::string> setObject(UserId uid, const DisplayObject& object,
                                       std::optional<Presence> status, double y = 0);
  void removeObject(UserId uid, const std::string& id);

 private:
  struct Attached {
    UserId uid;
    DisplayObject object;
    std::optional<Presence> status;
  };

  FieldActor* actorOf(UserId uid) const;
  void removeBalloons(UserId uid);
  // A sign without a status, such as the playing mark, is on the figure.
  bool hasSign(UserId uid) const;

  App& app_;
  std::map<UserId, FieldActor*> actors_;
  std::map<std::string, Attached> attached_;
};

}  // namespace vx::openspace
