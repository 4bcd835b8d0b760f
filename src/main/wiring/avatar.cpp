#include "avatar/editor/avatar_edit_scene.h"
#include "avatar/idle_avatars.h"
#include "core/links.h"
#include "core/scene_library.h"
#include "main/wiring.h"

namespace vx {

void wireAvatar(App& app) {
  app.provide<contracts::Avatars, avatar::IdleAvatars>();
  for (const bool face : {true, false}) {
    const char* page = face ? avatar::kFaceEditor : avatar::kFashionEditor;
    app.scenes().add(page,
                     [&app, face] { return std::make_unique<avatar::AvatarEditScene>(app, face); });
    const char* link = face ? avatar::kFaceEditorLink : avatar::kFashionEditorLink;
    app.get<core::Links>().addRoute(link, [&app, page](const core::DeepLink&) {
      app.get<core::SceneLibrary>().gotoScene(page);
    });
  }
}

}  // namespace vx
