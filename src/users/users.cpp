#include "users/users.h"

#include "users/lists/set_user.h"
#include "users/profile/mini_user_page_view.h"
#include "users/profile/user_model.h"
#include "users/relations/block_model.h"
#include "users/relations/follow_model.h"
#include "users/relations/spam.h"
#include "users/user_scene.h"

namespace vx::users {

void Users::openUserPage(UserId uid) { openForUser(app_, kUserPage, uid); }

void Users::toggleMiniUserPage(UserId uid, ProfileCache cache) {
  UserModels& models = app_.get<UserModels>();
  app_.get<MiniUserPageView>().toggle(
      uid, cache == ProfileCache::userPage ? models.userPage : models.cells);
}

void Users::closeMiniUserPage() { app_.get<MiniUserPageView>().close(); }

void Users::spamPopup(const std::string& userName, const std::string& type, std::int64_t typeId,
                      UserId spamUid) {
  app_.get<Spam>().popup({userName, type, typeId, spamUid});
}

void Users::setFollowing(UserId uid, bool follow) { app_.get<FollowModel>().post(uid, follow); }

bool Users::checkFollowed(UserId uid) { return app_.get<FollowModel>().check(uid); }

bool Users::checkBlocked(UserId uid) { return app_.get<BlockModel>().checkBlocked(uid); }

void Users::userInfo(UserId uid, std::string_view key, const Text& text) {
  const bool alias = key == "alias";
  const auto fill = [text, alias](const CachedProfile* profile) {
    if (profile) text.setText(alias ? '@' + profile->alias : profile->username);
  };
  UserModel& model = app_.get<UserModels>().cells;
  // A room may have told of the user without the alias.
  const CachedProfile* cached = model.data(uid);
  if (cached && (!alias || !cached->alias.empty())) return fill(cached);
  model.getUserInfo(uid, text.lifetime(), fill);
}

void Users::unblock(UserId uid) { app_.get<BlockModel>().unblock(uid); }

void Users::setUserInfo(UserId uid, const UserUpdate& fields) {
  app_.get<UserModels>().cells.setUserInfo(uid, fields);
}

std::function<std::size_t()> Users::listPopularAccounts(const Group& group) {
  // The list does not own this slot, so the two make no cycle.
  const auto list = std::make_shared<Ref<SetUser>>();
  *list = group.attach<SetUser>(app_, group,
                                SetUser::Options{.firstEdit = true, .requestEnded = [list] {
                                                   if (*list && !(*list)->users().empty()) {
                                                     (*list)->allCheck(1);
                                                   }
                                                 }});
  return [list] { return *list ? (*list)->check().size() : 0; };
}

std::string Users::objSave(const Group& avatar) {
  return app_.get<UserModels>().userPage.objSave(avatar);
}

void Users::updateUserInfo(const UserUpdate& fields) {
  app_.get<UserModels>().userPage.updateUserInfo(fields);
}

}  // namespace vx::users
