#include "avatar/editor/avatar_edit_scene.h"
#include "avatar/idle_avatars.h"
#include "main/wiring.h"

namespace vx {

void wireAvatar(App& app) {
  app.provide<contracts::Avatars, avatar::IdleAvatars>();
  for (const bool face : {true, false}) {
    app.scenes().add(face ? avatar::kFaceEditor : avatar::kFashionEditor,
                     [&app, face] { return std::make_unique<avatar::AvatarEditScene>(app, face); });
  }
}

}  // namespace vx
