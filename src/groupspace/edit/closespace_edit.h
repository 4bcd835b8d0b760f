// The sheet on which a member changes a group: its name, info, theme and photo, saved together.
#pragma once

#include <optional>
#include <string>

#include "contracts/app.h"
#include "groupspace/group_space_record.h"
#include "groupspace/wizard/form_row.h"
#include "groupspace/wizard/name_box.h"
#include "ui/page_view.h"

namespace vx::groupspace {

struct EditOptions {
  std::optional<Lifetime> owner;  // the sheet goes with it
  bool fromBottom = true;         // with a cross; otherwise from the right, with a chevron
  // Runs after a save, once the group's cached record holds the changes, as the sheet closes.
  Action action;
};

// Lives in the sheet's group.
class ClosespaceEdit {
 public:
  // Edits the group that `closespace_id` names.
  static ui::Sheet show(App& app, EditOptions options);

  ClosespaceEdit(App& app, const ui::Sheet& sheet, EditOptions options);

 private:
  void load();
  void fill(const GroupSpaceRecord& record);
  void showPhoto(const std::string& fileName) const;
  void openThemePage();
  void openInfoPage();
  void choosePhoto();
  ui::Sheet openSubPage(const char* page);
  void logPage(const char* page = nullptr) const;

  bool check() const;
  void save();
  void update();
  void failed(const std::string& message);

  App& app_;
  const ui::Sheet sheet_;
  const EditOptions options_;
  const SpaceId sid_;
  const std::string photoFile_;
  ui::PageView page_;
  NameBox nameBox_;
  FormRow themeRow_;
  FormRow infoRow_;
  FormRow photoRow_;
  Group photo_;
  ui::Sheet subPage_;
  Group loading_;

  int theme_ = 1;
  std::optional<std::string> info_;
  std::string iconUrl_;
  std::string bgi_;
  std::string index_bgi_;
  bool photoChanged_ = false;
  bool loaded_ = false;
  bool saving_ = false;
};

}  // namespace vx::groupspace
