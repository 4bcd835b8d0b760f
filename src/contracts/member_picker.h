// What the group editors ask of the member picker: the list of users who can be invited.
#pragma once

#include <string>
#include <vector>

#include "contracts/ids.h"
#include "platform/display/display.h"

namespace vx {

// Every user that a picker has listed, chosen or not.
struct MemberSelection {
  struct Member {
    UserId ID;
    std::string Name;
    std::string Alias;
    std::string Image;  // the icon's address
    bool TF = false;    // chosen
  };

  std::vector<UserId> chosen() const {
    std::vector<UserId> ids;
    for (const Member& member : members) {
      if (member.TF) ids.push_back(member.ID);
    }
    return ids;
  }

  std::vector<Member> members;
};

struct MemberPickerOptions {
  Group group;
  Rect frame;             // of the scrolling list
  SpaceId sid;            // the group to invite to; none while it is still being made
  MemberSelection table;  // an earlier result to start from
  // Runs whenever `groupMemberNum` or `groupMemberLimit` of the shared state has been changed.
  Action onCount;
};

// A list on show. It lives as long as the group that it was given.
class MemberList {
 public:
  virtual ~MemberList() = default;
  virtual MemberSelection tab() const = 0;
};

}  // namespace vx

namespace vx::contracts {

class MemberPicker {
 public:
  virtual ~MemberPicker() = default;

  // Draws the whole list, with its loading box, paging and empty state, and asks for candidates.
  // The first reply sets `groupMemberNum` to the group's present members plus the chosen users, and
  // each tick moves it by one. Choosing is never refused: compare the count with the limit at Done.
  virtual Ref<MemberList> request(MemberPickerOptions options) = 0;
};

}  // namespace vx::contracts
