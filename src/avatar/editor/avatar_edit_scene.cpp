#include "avatar/editor/avatar_edit_scene.h"

#include "core/scene_library.h"
#include "core/services.h"
#include "core/set_user_info.h"
#include "ui/loading.h"

namespace vx::avatar {
namespace {

constexpr char kGachaList[] = "Controller.gachaList";

}  // namespace

void AvatarEditScene::takeMode(const Json& params) const {
  app_.get<AvatarPartsModule>().mode = toInt(params["mode"].integer());
}

bool AvatarEditScene::confirms() const {
  const std::optional<int> stage = app_.userInfoData.mainTutorial;
  return !face_ && stage && (*stage == 1 || *stage == 2);
}

void AvatarEditScene::createScene(const Json& params) {
  takeMode(params);
  EditorOptions options = face_ ? EditorOptions{.type = "face",
                                                .category = &AvatarPartsModel::getFaceData(),
                                                .scale = 0.5,
                                                .position = {W / 2, app_.H - 390},
                                                .upper = "Images/background/faceEditUp.jpg",
                                                .lower = "Images/background/faceEditDown.jpg",
                                                .upperBottom = app_.H - 559}
                                : EditorOptions{.type = "fashion",
                                                .category = &AvatarPartsModel::getFashionData(),
                                                .scale = 0.3,
                                                .position = {W / 2 + 5, app_.H - 580},
                                                .upper = "Images/background/fashionEdit.jpg",
                                                .lower = "Images/background/fashionEditDown.jpg"};
  view_ = view().attach<AvatarEditView>(app_, std::move(options));
  view_->create(view());
  // The scene's own box takes the place of the one that the view showed for its first category.
  ui::removeLoadingModal(app_);
  ui::loadingModal(app_, {.group = view(),
                          .frame = Rect{0, 120, W, app_.H - 120},
                          .centre = Point{W / 2, app_.H / 2 + 80},
                          .owner = view().lifetime()});
}

void AvatarEditScene::willEnterScene(const Json& params) {
  app_.get<core::SceneLibrary>().saveScene({face_ ? kFaceEditor : kFashionEditor, params});
  takeMode(params);
}

void AvatarEditScene::enterScene(const Json& /*params*/) {
  app_.get<core::Analytics>().logEvent(face_ ? "avatarFaceEditPage" : "avatarFashionEditPage");
  AvatarEditModule& module = app_.get<AvatarEditModule>();
  module.addEventListener<SaveTapEvent>(visit(), [this](const SaveTapEvent&) {
    if (confirms()) return AvatarEditView::showTutorialPopupGroup(app_);
    view_->saveBtn();
  });
  module.addEventListener<TutorialYesEvent>(visit(), [this](const TutorialYesEvent&) {
    if (!face_) view_->saveBtn();
  });
  module.addEventListener<ShopTapEvent>(visit(), [this](const ShopTapEvent&) {
    app_.get<core::SceneLibrary>().gotoScene(kGachaList);
  });
  if (!face_) return;
  app_.get<AvatarPartsModule>().addEventListener<PostPartsFinishEvent>(
      visit(), [this](const PostPartsFinishEvent&) {
        app_.userInfoData.face_edit = true;
        app_.get<core::SetUserInfo>().reload();
      });
}

void AvatarEditScene::exitScene() {
  ui::removeLoadingModal(app_);
  // A save whose answers are all in waits only for this editor's new figure, which a left editor
  // no longer needs: the next editor may save.
  AvatarEditModule& module = app_.get<AvatarEditModule>();
  if (view_ && module.saving == view_->figureAwaited()) module.saving = {};
  app_.get<AvatarPartsModule>().mode.reset();
}

}  // namespace vx::avatar
