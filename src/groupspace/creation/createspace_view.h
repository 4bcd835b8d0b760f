// The pages of the space wizard that the server's own screens open, each in a scene of its own: a
// form for a new open space or for a group's settings, with its theme, info and access pages, and
// a member page that makes a new group.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contracts/app.h"
#include "groupspace/creation/createspace_model.h"
#include "groupspace/wizard/form_row.h"
#include "groupspace/wizard/member_page.h"
#include "groupspace/wizard/name_box.h"
#include "groupspace/wizard/theme_page.h"
#include "ui/sheet.h"

namespace vx::groupspace {

enum class CreateMode {
  publicSpace,  // a new open space
  newGroup,     // a new group, of chosen members
  editGroup,    // the settings of the group that `closespace_id` of the shared state names
};

class CreateSpaceView {
 public:
  static constexpr int kFullAccess = 0;
  static constexpr int kPlayOnly = 2;

  // Its pages, requests and back entries end with `visit`. Closing a page goes back a scene.
  CreateSpaceView(App& app, Lifetime visit, CreateMode mode);
  CreateSpaceView(const CreateSpaceView&) = delete;

  // The form of a new open space or of a group's settings.
  ui::Sheet createMenu();
  // The member page of a new group.
  ui::Sheet inviteUser();
  // Hears the model's answers. `action` runs after the group's settings have been saved.
  void runtimeEventHandler(Action action = {});

 private:
  bool isEdit() const { return mode_ == CreateMode::editGroup; }
  ui::Sheet openPage(Action onClose = {});
  ui::Sheet openSubPage();
  void closeAndLeave(const ui::Sheet& page) const;

  void addRows();
  void showTheme(const std::string& name) const;
  void openThemePage();
  void openInfoPage();
  void openAccessPage();
  void openPhotoMenu();
  void drawOwnPictureBar(const Group& content);
  void showBackground() const;
  void showPhoto(const std::string& fileName) const;

  void load();
  void loaded(const CreatespaceInfoEvent& event);
  void check();
  void save();
  void uploaded(const CreatespaceUploadEvent& event);
  void send();
  void posted(const std::optional<Json>& reply);
  void invited(const InviteReply& reply);
  void failed(const std::string& message);

  App& app_;
  Lifetime visit_;
  const CreateMode mode_;

  ui::Sheet form_;
  std::unique_ptr<NameBox> nameBox_;
  FormRow themeRow_;
  FormRow infoRow_;
  FormRow accessRow_;
  Group photo_;        // in the photo row
  Group background_;   // the thumbnail of the theme page's own picture
  ui::Sheet subPage_;  // at most one at a time
  std::unique_ptr<MemberPage> memberPage_;
  Group loading_;

  std::optional<std::string> info_;
  std::string infoDraft_;
  int theme_ = 1;
  int access_ = kFullAccess;
  std::optional<std::string> iconUrl_;
  std::optional<std::string> bgi_;
  std::optional<std::string> indexBgi_;
  bool backgroundChanged_ = false;
  bool iconChanged_ = false;
  std::string backgroundFile_;
  std::string photoFile_;
  std::vector<UserId> members_;
  std::optional<Json> space_;  // the reply of a create

  bool loadedSettings_ = false;  // of the group being edited
  bool saving_ = false;
  int pending_ = 0;
  int answered_ = 0;
  Action afterEdit_;
  StylesListener styles_;  // the open theme page's

  Scope saves_;  // a failed save silences what it still awaits
  std::optional<CreatespaceModel> model_;
  std::optional<CreatespaceModel> styleModel_;  // of the theme page on show
};

}  // namespace vx::groupspace
