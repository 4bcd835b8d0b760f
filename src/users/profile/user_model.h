// The caches of other users' profiles, and the requests that go with a profile.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "contracts/app.h"
#include "contracts/users.h"

namespace vx::users {

struct CachedProfile : ProfileRecord {
  std::string status;  // the presence that a room last told of
  bool hasBio = false;
};

using vx::UpdateProfileEvent;

class UserModel {
 public:
  // Only the cache of the rooms makes records from their news, and tells of each merge.
  UserModel(App& app, bool takesRoomNews);

  // Null when the user is not cached. Good until the next reply.
  const CachedProfile* data(UserId uid) const;
  // Always asks the server. `onDone` gets null when there is no such user; without an answer it
  // does not run, and the request frame tells of the lost connection.
  void getUserInfo(UserId uid, Lifetime owner, std::function<void(const CachedProfile*)> onDone);
  // Merges the fields into the user's record. The cache of the rooms makes the record if need be
  // and announces the merge; the other changes only a record that it has.
  void setUserInfo(UserId uid, const UserUpdate& fields);
  void setFollowing(UserId uid, bool following);

  // Whether the signed-in user is told when this one logs in.
  void setLoginPush(UserId uid);
  void removeLoginPush(UserId uid);

  // Saves an avatar as an icon in the temporary folder, removes it, and answers the file's name.
  std::string objSave(const Group& avatar) const;
  // Changes the own name, icon, header picture or bio.
  void updateUserInfo(const UserUpdate& fields);

  // Pictures of a user, each in a new group of `parent` that fills once the user is known: from
  // the cache at once, or after a fetch.
  // The round icon; a fetched record also brings the small icon over it.
  Group image(UserId uid, const Group& parent, bool large = false);
  Group header_image(UserId uid, const Group& parent);
  // The large icon, or the icon as wide as the screen when it has no large form. From the cache
  // it stands in the middle of the screen, after a fetch at the group's origin.
  Group large_image(UserId uid, const Group& parent);
  // Picture `n` (from 1) of the user's picture posts, at (x, y), whose tap opens the viewer with
  // the hooks below. Nothing when a cached user has fewer pictures. A user who is not cached is
  // fetched, and then all the pictures are drawn at the group's origin.
  Group setPic(UserId uid, const Group& parent, int n = 1, Point at = {});

  // What the viewer opened from a picture of setPic runs around a reply.
  Action controllerReply;
  Action cancelledAction;
  Action endedAction;

 private:
  void sendLoginPush(const char* path, UserId uid, bool push);
  // Runs `draw` with the cached record at once, or after a fetch with the fetched one.
  void whenKnown(UserId uid, Lifetime owner,
                 const std::function<void(const CachedProfile&, bool fetched)>& draw);

  App& app_;
  const bool takesRoomNews_;
  std::map<UserId, CachedProfile> data_;
};

// The two never exchange records.
struct UserModels {
  explicit UserModels(App& app) : userPage(app, false), cells(app, true) {}

  UserModel userPage;
  UserModel cells;  // of post cells, rooms and the mini profile card
};

}  // namespace vx::users
