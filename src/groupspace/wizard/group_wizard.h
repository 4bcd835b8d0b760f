// The wizard of a new group, which only asks for its members.
#pragma once

#include "groupspace/wizard/member_page.h"
#include "groupspace/wizard/wizard.h"

namespace vx::groupspace {

// After a group has been made: invites the chosen users and, while the wizard is still open,
// closes it and enters the group. A group whose wizard has been closed still gets its members.
void inviteAndEnter(App& app, const ui::Sheet& wizard, const GroupSpaceRecord& group,
                    const std::vector<UserId>& members);

// Lives in the wizard's sheet.
class GroupWizard {
 public:
  GroupWizard(App& app, const Wizard& wizard);

 private:
  void create(const std::vector<UserId>& members);

  App& app_;
  const Wizard wizard_;
  MemberPage page_;
};

}  // namespace vx::groupspace
