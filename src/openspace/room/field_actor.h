// One user on the field: the avatar, with its name, its status balloon and its playing mark.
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

  // The balloon changes only when the status does, also from one visit to the next.
  void setStatus(Presence status);
  void setPlaying(bool playing);
  void walkToTarget(double x) {
    if (!light_) avatar_.walkToTarget(x);
  }

  double y() const { return figure().y(); }
  void toFront() const { holder_.toFront(); }

 private:
  void addNameLabel();
  Group attachSign(const char* picture, double scale, Point offset);
  Group figure() const { return light_ ? light_->group() : avatar_.group(); }
  void carry(const DisplayObject& object, Point at);

  App& app_;
  PresenceRecord user_;
  bool standing_ = false;
  Owned<Group> holder_;
  Owned<Group> balloon_;
  Owned<Group> playingMark_;
  avatar::Avatar avatar_;
  // In light mode, the picture that stands in for the avatar.
  std::unique_ptr<avatar::Preavatar> light_;
};

}  // namespace vx::openspace
