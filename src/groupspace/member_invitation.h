// Inviting users into a group: the request, and the sheet on which they are chosen.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "contracts/app.h"
#include "contracts/member_picker.h"
#include "groupspace/group_space_record.h"
#include "ui/sheet.h"

namespace vx::groupspace {

struct InviteReply {
  enum class Result { invited, tooMuch, failed, gaveUp };
  Result result = Result::gaveUp;
  int user_num = 1;  // with `tooMuch`: the members by the server's count
  SpaceId sid;       // the group they are in now; inviting into a direct message makes a new one
  std::optional<GroupSpaceRecord> space_info;
};

// Shows nothing. `listener` runs once, in any case.
void sendInvitation(App& app, Lifetime owner, SpaceId sid, const std::vector<UserId>& users,
                    std::function<void(const InviteReply&)> listener);

// The "3/20" in the middle of a title bar, from the shared state's `groupMemberNum` and
// `groupMemberLimit`. It is hidden while there is no count, and red over the limit.
class MemberCounter {
 public:
  MemberCounter(App& app, const Group& titleBar);

  void refresh() const;
  bool isOverLimit() const;

 private:
  const SharedState* state_;
  Text text_;
};

struct InvitationOptions {
  Lifetime owner;
  SpaceId sid;
  bool fromBottom = false;  // with a cross; otherwise from the right, with a chevron
  bool message = false;     // the group is a direct message; the sheet behaves the same
  MemberSelection table;    // an earlier choice to start from
  // Runs when the server has accepted the invitation, as the sheet closes.
  std::function<void(const InviteReply&)> onInvited;
};
ui::Sheet showInvitation(App& app, InvitationOptions options);

}  // namespace vx::groupspace
