// What the app knows of open spaces between screens, until logout: the screens that lead into a
// space leave its record here for the screens inside it.
#pragma once

#include <map>
#include <vector>

#include "contracts/app.h"
#include "core/vxnetwork.h"
#include "openspace/open_space_record.h"
#include "platform/display/scenes.h"
#include "ui/sheet.h"

namespace vx::openspace {

// The spaces that a list reply names, each by the whole number that keys the caches: a `sid` sent
// as text, or with a fraction, counts as its whole part.
std::vector<SpaceId> spaceIdsIn(const Json& spaces);

class OpenspaceCache {
 public:
  explicit OpenspaceCache(App& app);

  // Caches the record and goes to its room.
  void enter(const OpenSpaceRecord& record, double time);

  // Turns the space's push notifications on, or off if they are on.
  void setNotification(SpaceId sid);
  bool checkNotification(SpaceId sid) const;
  // Marks every space whose notices the user has on; clears no mark.
  void getNotification();

  // Each changes the cached record's count at once, whatever the server then answers.
  void favorite(SpaceId sid);
  void favoriteDestory(SpaceId sid);
  // Marks every favourite of the user's; clears no mark.
  void getFavorite();
  bool checkFavorite(SpaceId sid) const;

  // Shows the first of the users who were sent out of the room, unless such a popup is up. If that
  // is the own user, the room is left as the popup closes. The popup goes when `room` ends.
  void showRejectPopup(Lifetime room, const std::vector<RejectedUser>& users);

  // Notes that the back key and their button close: no more posts fit into the space; only its
  // owner posts in it; it is not open yet.
  void showUnableToPostPopup();
  void showNotPostingPopup();
  void showNotOpenspacePopup();

  std::map<SpaceId, OpenSpaceRecord> data;
  std::map<SpaceId, bool> favoriteData;
  std::map<SpaceId, bool> notificationData;

 private:
  void changeFavoriteCount(SpaceId sid, int change);
  // Sets the mark of every space that the reply lists, and then the user's flag.
  void readMarked(const char* path, core::Fields fields, std::map<SpaceId, bool>& marks,
                  bool UserInfoData::*loaded);

  App& app_;
  ui::Sheet rejectPopup_;
};

}  // namespace vx::openspace
