// The page on which a new group's members are chosen: their count against the limit in its title,
// and a Done that refuses a choice of nobody or of too many.
#pragma once

#include <functional>
#include <vector>

#include "groupspace/member_invitation.h"
#include "ui/page_view.h"

namespace vx::groupspace {

struct MemberPageOptions {
  MemberSelection table;       // an earlier choice to start from
  bool acceptsNobody = false;  // Done hands on a choice of nobody too
};

// Lives in `sheet`, which it fills.
class MemberPage {
 public:
  using Listener = std::function<void(const std::vector<UserId>& members)>;

  // `onChosen` gets an accepted choice, and Done then waits for unblock().
  MemberPage(App& app, const ui::Sheet& sheet, Listener onChosen,
             ui::BackStyle back = ui::BackStyle::chevron, MemberPageOptions options = {});

  void unblock() { handedOver_ = false; }
  // Every user listed so far, with the chosen ones marked; the earlier choice before the list came.
  MemberSelection selection() const { return list_ ? list_->tab() : options_.table; }

 private:
  void load();
  void done();

  App& app_;
  const ui::PageView page_;
  const MemberCounter counter_;
  Listener onChosen_;
  MemberPageOptions options_;
  Ref<MemberList> list_;
  bool handedOver_ = false;
};

// Toasts a refused invitation, or a group that the server made anew.
void reportInvitation(App& app, const InviteReply& reply, SpaceId created);

}  // namespace vx::groupspace
