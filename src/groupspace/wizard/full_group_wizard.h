// The wizard of a new group with the whole form: its name, members, photo, theme and info, all
// checked before anything is sent.
#pragma once

#include <memory>

#include "groupspace/wizard/form_row.h"
#include "groupspace/wizard/member_page.h"
#include "groupspace/wizard/name_box.h"
#include "groupspace/wizard/wizard.h"
#include "ui/page_view.h"

namespace vx::groupspace {

// Lives in the wizard's sheet.
class FullGroupWizard {
 public:
  FullGroupWizard(App& app, const Wizard& wizard);

  // Opens the member page, or closes it when it is open.
  void toggleMemberPage();

 private:
  void layOut() const;
  void drawMembers();
  void removeMember(UserId uid);
  void choosePhoto();
  void showPhoto(const std::string& fileName) const;
  void setTheme(int id, const std::string& name);
  void openDetailPage();
  void check();
  void submit();
  void create();
  void failed(const std::string& message);

  App& app_;
  const Wizard wizard_;
  const ui::PageView page_;
  NameBox nameBox_;
  FormRow memberRow_;
  Group chips_;
  FormRow photoRow_;
  Group photo_;
  FormRow themeRow_;
  FormRow detailRow_;
  ui::Sheet pageOpen_;  // at most one of the theme, detail and member pages
  ui::Sheet memberSheet_;
  std::unique_ptr<MemberPage> memberPage_;
  MemberSelection selection_;
  int theme_ = Wizard::kNormalTheme;
  std::optional<std::string> detail_;
  std::string detailDraft_;
  const std::string iconFile_;
  bool iconPending_ = false;
  std::string icon_;  // the uploaded photo's address
  bool submitting_ = false;
  Group loading_;
};

}  // namespace vx::groupspace
