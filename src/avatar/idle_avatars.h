// Avatars for the pages of earlier folders, which only want one standing there.
#pragma once

#include "contracts/app.h"
#include "contracts/avatars.h"

namespace vx::avatar {

class IdleAvatars : public contracts::Avatars {
 public:
  explicit IdleAvatars(App& app) : app_(app) {}

  void showAvatar(const Group& parent, UserId uid, double scale) override;

 private:
  App& app_;
};

}  // namespace vx::avatar
