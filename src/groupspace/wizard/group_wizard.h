// The wizard of a new group, which only asks for its members.
#pragma once

#include "groupspace/wizard/member_page.h"
#include "groupspace/wizard/wizard.h"

namespace vx::groupspace {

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
