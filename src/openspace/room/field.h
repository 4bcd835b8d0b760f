// The floor of the room, on which everyone present stands and the user's own avatar walks.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "openspace/room/field_actor.h"
#include "openspace/room/user_option.h"

namespace vx::openspace {

// Attached to the group that it draws into.
class Field {
 public:
  Field(App& app, const Group& group);

  // `users` is everyone present: newcomers arrive, and whoever is missing has left.
  void followUsers(const std::vector<PresenceRecord>& users);
  // Removes at once the actors of those who are missing from `users`.
  void leaveUsers(const std::vector<PresenceRecord>& users);
  // While one of the user's comments plays, the avatar talks and carries the playing mark.
  void setPlaying(UserId uid, bool playing);

 private:
  FieldActor* find(UserId uid);
  std::vector<Point> cellCenters() const;
  // No cell is given out twice before all have been.
  Point returnRandomPosition();
  void createdAvatar(UserId uid);
  void walkOwnAvatar();

  App& app_;
  Group avatarGroup_;
  std::map<UserId, FieldActor> actors_;
  UserOption userOption_;
  std::map<UserId, std::string> playingMarks_;
  std::vector<Point> pool_;
  std::optional<Point> tappedCell_;
};

}  // namespace vx::openspace
