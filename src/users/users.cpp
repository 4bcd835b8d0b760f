#include "users/users.h"

#include "users/profile/mini_user_page_view.h"
#include "users/profile/user_model.h"
#include "users/relations/block_model.h"
#include "users/relations/follow_model.h"
#include "users/relations/spam.h"
#include "users/user_scene.h"

namespace vx::users {

void Users::openUserPage(UserId uid) { openForUser(app_, kUserPage, uid); }

void Users::toggleMiniUserPage(UserId uid) { app_.get<MiniUserPageView>().toggle(uid); }

void Users::closeMiniUserPage() { app_.get<MiniUserPageView>().close(); }

void Users::spamPopup(const std::string& userName, const std::string& type, std::int64_t typeId,
                      UserId spamUid) {
  app_.get<Spam>().popup({userName, type, typeId, spamUid});
}

void Users::setFollowing(UserId uid, bool follow) { app_.get<FollowModel>().post(uid, follow); }

bool Users::checkFollowed(UserId uid) { return app_.get<FollowModel>().check(uid); }

bool Users::checkBlocked(UserId uid) { return app_.get<BlockModel>().checkBlocked(uid); }

void Users::unblock(UserId uid) { app_.get<BlockModel>().unblock(uid); }

void Users::setUserInfo(UserId uid, const UserUpdate& fields) {
  app_.get<UserModels>().cells.setUserInfo(uid, fields);
}

void Users::setUserInfo(const ProfileRecord& user) {
  const auto given = [](const std::string& text) {
    return text.empty() ? std::nullopt : std::optional(text);
  };
  setUserInfo(user.uid, {.username = given(user.username),
                         .alias = given(user.alias),
                         .userimage_url = given(user.userimage_url),
                         .userbackground_url = given(user.userbackground_url),
                         .badge_url = given(user.badge_url),
                         .profile = given(user.profile)});
}

}  // namespace vx::users
