// One user on the field: the avatar with its name, which carries the signs of the balloon
// controller.
#pragma once

#include <memory>

#include "avatar/avatar.h"
#include "avatar/preavatar.h"
#include "openspace/open_space_record.h"

namespace vx::openspace {

class FieldActor {
 public:
  // `onArrived` runs when the figure is there, and has to stand() it somewhere.
  FieldActor(App& app, const Group& parent, PresenceRecord user, Action onArrived);

  void stand(Point feet);
  // Until it stands, the rest does nothing.
  bool isStanding() const { return standing_; }
  const PresenceRecord& user() const { return user_; }
  void noteStatus(Presence status) { user_.status = status; }

  // Signs that are to be attached with setObject.
  Group newBalloon() const;
  Group newPlayingMark() const;
  // On top of the figure, `y` from the top of its head.
  std::string setObject(const DisplayObject& object, double y = 0);
  void removeObject(const std::string& id);

  // The light-mode picture neither talks nor walks.
  void chat() {
    if (!light_) avatar_.chat();
  }
  void endedEventOfChat() {
    if (!light_) avatar_.endedEventOfChat();
  }
  void walkToTarget(double x) {
    if (!light_) avatar_.walkToTarget(x);
  }

  double y() const { return figure().y(); }
  void toFront() const { holder_.toFront(); }

 private:
  void addNameLabel();
  Group newSign(const char* picture, double scale, Point foot) const;
  Group figure() const { return light_ ? light_->group() : avatar_.group(); }

  App& app_;
  PresenceRecord user_;
  bool standing_ = false;
  Owned<Group> holder_;
  avatar::Avatar avatar_;
  // In light mode, the picture that stands in for the avatar.
  std::unique_ptr<avatar::Preavatar> light_;
};

}  // namespace vx::openspace
