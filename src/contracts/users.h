// What earlier folders ask of users and their relations.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "contracts/ids.h"
#include "contracts/profile_record.h"
#include "platform/display/display.h"

namespace vx {

// What a room knows of a user who is in it. An absent field leaves what is known.
struct UserUpdate {
  std::optional<std::string> status;  // "wait", "recording", "posted" or "leave"
  std::optional<std::string> username;
  std::optional<std::string> alias;
  std::optional<std::string> userimage_url;
  std::optional<std::string> userbackground_url;
  std::optional<std::string> badge_url;
  std::optional<std::string> profile;
};

// Sent app-wide after every Users::setUserInfo.
struct SetUserInfoEvent {
  static constexpr auto name = "user_model-setUserInfo-finished";
  UserId uid;
  std::string status;      // the user's presence after the merge
  ProfileRecord response;  // the user's cached record after the merge
};

// Sent app-wide after each answer to Users::updateUserInfo, and when the request frame gave up.
struct UpdateProfileEvent {
  static constexpr auto name = "user_model-update_profile-finish";
  bool answered = true;  // false also for a refusal, which leaves the icon as it was
};

}  // namespace vx

namespace vx::contracts {

class Users {
 public:
  virtual ~Users() = default;

  // Pushes the id on `target_uid` and goes to the user's page.
  virtual void openUserPage(UserId uid) = 0;
  // Which profile cache fills the mini profile card: that of the cells and rooms, or that of the
  // user page, which the avatars and the room's comment bubbles share with it.
  enum class ProfileCache { cells, userPage };

  // Opens the mini profile card and fills it, or closes it when it already shows that user.
  virtual void toggleMiniUserPage(UserId uid, ProfileCache cache) = 0;
  void toggleMiniUserPage(UserId uid) { toggleMiniUserPage(uid, ProfileCache::cells); }
  virtual void closeMiniUserPage() = 0;
  // The report sheet. `type` is "timeline_tweet", "openspace_tweet", "openspace" and the like.
  virtual void spamPopup(const std::string& userName, const std::string& type, std::int64_t typeId,
                         UserId spamUid) = 0;
  // Follows or unfollows, and keeps the own follow count in step.
  virtual void setFollowing(UserId uid, bool follow) = 0;
  // Whether this very user has been followed since the login.
  virtual bool checkFollowed(UserId uid) = 0;
  virtual bool checkBlocked(UserId uid) = 0;
  // Puts the user's "alias" (after an "@") or "username" into `text` from the profile cache of
  // the cells, once the profile has come when it is not there yet.
  virtual void userInfo(UserId uid, std::string_view key, const Text& text) = 0;
  virtual void unblock(UserId uid) = 0;
  // Merges a room's news of a user into the profile cache, and sends SetUserInfoEvent.
  virtual void setUserInfo(UserId uid, const UserUpdate& fields) = 0;
  // Saves an avatar's figure as an icon in the temporary folder, removes it, and answers the name.
  // The icon is a round window centred on the figure's reference point.
  virtual std::string objSave(const Group& avatar) = 0;
  // Changes the own name, icon, header picture or bio; UpdateProfileEvent follows.
  virtual void updateUserInfo(const UserUpdate& fields) = 0;
  // The first run's popular accounts, listed in `group`, the content of a scroll view, and all
  // followed as soon as they come. The answer tells how many of them are followed by then.
  virtual std::function<std::size_t()> listPopularAccounts(const Group& group) = 0;

  // While this is set the mini card does not lead to the user's page.
  bool sceneTranstionDisabled = false;
};

}  // namespace vx::contracts
