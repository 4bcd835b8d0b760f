// This folder as the earlier ones see it.
#pragma once

#include "contracts/app.h"
#include "contracts/users.h"

namespace vx::users {

class Users : public contracts::Users {
 public:
  explicit Users(App& app) : app_(app) {}

  void openUserPage(UserId uid) override;
  void toggleMiniUserPage(UserId uid, ProfileCache cache) override;
  void closeMiniUserPage() override;
  void spamPopup(const std::string& userName, const std::string& type, std::int64_t typeId,
                 UserId spamUid) override;
  void setFollowing(UserId uid, bool follow) override;
  bool checkFollowed(UserId uid) override;
  bool checkBlocked(UserId uid) override;
  void userInfo(UserId uid, std::string_view key, const Text& text) override;
  void unblock(UserId uid) override;
  void setUserInfo(UserId uid, const UserUpdate& fields) override;
  std::function<std::size_t()> listPopularAccounts(const Group& group) override;
  std::string objSave(const Group& avatar) override;
  void updateUserInfo(const UserUpdate& fields) override;

 private:
  App& app_;
};

}  // namespace vx::users
