// The detail sheet of a group: its name and description, its members, the way to edit the group
// and the way out of it.
#pragma once

#include "contracts/app.h"
#include "groupspace/detail/group_members.h"
#include "ui/page_view.h"

namespace vx::groupspace {

struct DetailOptions {
  Lifetime owner;  // the room's visit: the sheet and the leave's answer go with it
  SpaceId sid;
  Action action;      // runs whenever the sheet closes
  Action onLeft;      // the user is out of the group; the room should go
  Action onUserPage;  // a member's page is about to open over the sheet
};

// Lives in the sheet's group.
class CsDetail {
 public:
  static ui::Sheet show(App& app, DetailOptions options);

  CsDetail(App& app, const ui::Sheet& sheet, DetailOptions options);

  // Draws the content anew from the cached record, and asks for the members.
  void reload();

 private:
  double addTitle(const Group& content, const std::string& title) const;
  double addDescription(const Group& content, double top, const std::string& detail) const;
  void showMembers(const Group& content, double top, const Text& header,
                   const std::vector<MemberRecord>& members);
  void addMember(const Group& content, Point at, const MemberRecord& member) const;
  void openLeaveMenu() const;
  void edit();

  App& app_;
  const ui::Sheet sheet_;
  const DetailOptions options_;
  const ui::PageView page_;
  Group scrolled_;
  Group content_;
  Group grid_;  // the members and the leave button, drawn again when the members arrive
};

}  // namespace vx::groupspace
