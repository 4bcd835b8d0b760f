// What a group's room shows around its posts: background, header, title and the posting tools.
#pragma once

#include <string>
#include <utility>

#include "contracts/app.h"
#include "groupspace/group_space_record.h"
#include "openspace/post_list/os_right_area.h"
#include "openspace/room_backdrop.h"

namespace vx::groupspace {

class GroupView {
 public:
  struct Options {
    Group group;  // the view must live as long as this
    Action onBell;
    Action onInvite;
    Action onDetail;
    Action onMembers;
    Action onBottom;  // the posts were scrolled to their end
  };

  GroupView(App& app, const Options& options);

  // Draws the title, and the background if it is another than the one on show.
  void show(const GroupSpaceRecord& record, bool fadeIn);
  void showPushMark(bool on) const { pushMark_.setVisible(on); }

  Group posts() const { return backdrop_.posts(); }
  // In the screen's coordinates: above the posts, under the posting tools.
  Group header() const { return header_; }
  const Ref<openspace::OsRightArea>& presence() const { return presence_; }

 private:
  void addTitlePlate(const Group& parent, const Action& action);
  void addHeaderBar(const Options& options);
  void addPresence(const Action& action);
  void showBackground(const GroupSpaceRecord& record, bool fadeIn);

  App& app_;
  openspace::RoomBackdrop backdrop_;
  std::pair<std::optional<int>, std::string> shownBackground_;  // its `type` and `bgi`
  Text title_;
  Group header_;
  Image pushMark_;
  Ref<openspace::OsRightArea> presence_;
};

}  // namespace vx::groupspace
