// The page on which a new group's members are chosen: their count against the limit in its title,
// and a Done that refuses a choice of nobody or of too many.
#pragma once

#include <functional>
#include <vector>

#include "groupspace/member_invitation.h"
#include "ui/page_view.h"

namespace vx::groupspace {

// Lives in `sheet`, which it fills.
class MemberPage {
 public:
  using Listener = std::function<void(const std::vector<UserId>& members)>;

  // `onChosen` gets an accepted choice, and Done then waits for unblock().
  MemberPage(App& app, const ui::Sheet& sheet, Listener onChosen,
             ui::BackStyle back = ui::BackStyle::chevron);

  void unblock() { handedOver_ = false; }

 private:
  void load();
  void done();

  App& app_;
  const ui::PageView page_;
  const MemberCounter counter_;
  Listener onChosen_;
  Ref<MemberList> list_;
  bool handedOver_ = false;
};

// Toasts a refused invitation, or a group that the server made anew.
void reportInvitation(App& app, const InviteReply& reply, SpaceId created);

}  // namespace vx::groupspace
