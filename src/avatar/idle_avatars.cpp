#include "avatar/idle_avatars.h"

#include "avatar/avatar.h"

namespace vx::avatar {

void IdleAvatars::showAvatar(const Group& parent, UserId uid, double scale) {
  const Ref<Avatar> actor = parent.attach<Avatar>(app_, Avatar::Options{.scale = scale});
  if (!actor) return;
  actor->addEventListener<AvatarCreatedEvent>(
      parent.lifetime(), [actor](const AvatarCreatedEvent&) { actor->randomActionOnPage(); });
  actor->create(parent, {.uid = uid});
}

}  // namespace vx::avatar
