// The face editor and the fashion editor: the scenes around the editor view.
#pragma once

#include "avatar/editor/avatar_edit_view.h"

namespace vx::avatar {

inline constexpr char kFaceEditor[] = "Controller.avatarFaceEdit";
inline constexpr char kFashionEditor[] = "Controller.avatarFashionEdit";
// The pages of the deep links that open them.
inline constexpr char kFaceEditorLink[] = "avatarFaceEdit";
inline constexpr char kFashionEditorLink[] = "avatarFashionEdit";

class AvatarEditScene : public Scene {
 public:
  AvatarEditScene(App& app, bool face) : app_(app), face_(face) {}

  void createScene(const Json& params) override;
  void willEnterScene(const Json& params) override;
  void enterScene(const Json& params) override;
  void exitScene() override;

 private:
  void takeMode(const Json& params) const;
  // In the tutorial's fashion step, save and back ask first.
  bool confirms() const;

  App& app_;
  bool face_;
  Ref<AvatarEditView> view_;
};

}  // namespace vx::avatar
