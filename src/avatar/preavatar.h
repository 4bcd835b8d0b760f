// Light mode: users in a room shown as their round pictures in place of animated avatars, so that
// nothing is fetched, downloaded or moved for them.
#pragma once

#include <map>
#include <string>

#include "avatar/figure/avatar_view.h"

namespace vx::avatar {

// Turns light mode on or off for the users who come into a room from now on.
void lightMode(App& app);

// A user's picture that stands in for the avatar actor where a room needs one.
class Preavatar : public EventDispatcher {
 public:
  explicit Preavatar(App& app) : app_(app) {}

  // The picture at a random spot of the area, in a new group of `parent`. AvatarCreatedEvent
  // follows 100 ms later, as it does for a figure.
  Group create(const Group& parent, UserId uid, const std::string& userimage_url);
  void setMoveArea(double maxX, double maxY, double minX, double minY);
  // Puts an object beside the picture, at a sixth of its size or so. Answers its id.
  std::string setObject(const DisplayObject& object);
  // "-1" takes every object off the screen.
  void removeObject(const std::string& id);
  // Removes the picture; its announcement does not follow any more.
  void destroy();
  // The actor's moves, which a picture does not make, so that a room can treat both alike.
  void lookUpCenter() {}
  void randomActionOnSpace() {}
  void walkToTarget(double /*targetX*/, double /*targetY*/ = 0) {}
  void chat() {}
  void endedEventOfChat() {}
  void stopEvent(bool /*stopLoops*/ = false) {}
  // The tap on the picture opens the mini profile already.
  void showUserMinipage(UserId /*uid*/) {}
  Group group() const { return group_; }

 private:
  App& app_;
  Group group_;
  std::map<std::string, DisplayObject> objects_;
  Rect area_;
  bool areaSet_ = false;
};

}  // namespace vx::avatar
