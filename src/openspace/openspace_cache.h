// What the app knows of open spaces between screens, until logout: the screens that lead into a
// space leave its record here for the screens inside it.
#pragma once

#include <map>

#include "contracts/app.h"
#include "openspace/open_space_record.h"
#include "platform/display/scenes.h"
#include "ui/sheet.h"

namespace vx::openspace {

class OpenspaceCache {
 public:
  explicit OpenspaceCache(App& app);

  // Caches the record and goes to its room.
  void enter(const OpenSpaceRecord& record, double time);

  // Turns the space's push notifications on, or off if they are on.
  void setNotification(SpaceId sid);
  bool checkNotification(SpaceId sid) const;

  // Shows the first of the users who were sent out of the room, unless such a popup is up. If that
  // is the own user, the room is left as the popup closes. The popup goes when `room` ends.
  void showRejectPopup(Lifetime room, const std::vector<RejectedUser>& users);

  std::map<SpaceId, OpenSpaceRecord> data;
  std::map<SpaceId, bool> notificationData;

 private:
  App& app_;
  ui::Sheet rejectPopup_;
};

}  // namespace vx::openspace
