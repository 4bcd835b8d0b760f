#include "avatar/idle_avatars.h"
#include "main/wiring.h"

namespace vx {

void wireAvatar(App& app) { app.provide<contracts::Avatars, avatar::IdleAvatars>(); }

}  // namespace vx
