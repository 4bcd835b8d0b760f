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

 private:
  void sendLoginPush(const char* path, UserId uid, bool push);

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
