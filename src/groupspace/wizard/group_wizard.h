// The wizard of a new group, which only asks for its members.
#pragma once

#include "groupspace/member_invitation.h"
#include "groupspace/wizard/wizard.h"
#include "ui/page_view.h"

namespace vx::groupspace {

// Lives in the wizard's sheet.
class GroupWizard {
 public:
  GroupWizard(App& app, const Wizard& wizard);

 private:
  void load();
  void done();

  App& app_;
  const Wizard wizard_;
  const ui::PageView page_;
  const MemberCounter counter_;
  Ref<MemberList> list_;
  bool submitting_ = false;
};

}  // namespace vx::groupspace
