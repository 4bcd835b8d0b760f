// What the older room shows around its column of posts: background, header, title plate, the
// presence panel and the posting tools.
#pragma once

#include "openspace/open_space_record.h"
#include "openspace/post_list/os_right_area.h"
#include "openspace/room_backdrop.h"

namespace vx::openspace {

class OlderRoomView {
 public:
  struct Options {
    Group group;  // the view must live as long as this
    Action onBell;
    Action onShare;
    Action onDetail;   // the menu button and the title plate
    Action onMusic;    // either music button
    Action onAllPlay;  // opens the player of all the space's posts
    Action onBottom;   // the posts were scrolled to their end
  };

  OlderRoomView(App& app, const Options& options);

  // The background of the space's style, or the space's own picture, which fades in.
  void showBackground(const OpenSpaceRecord& record, bool fadeIn);
  void showTitle(const std::string& title) const;
  void showPushMark(bool on) const { pushMark_.setVisible(on); }
  void showMusicSwitch(bool on) const;

  // Made anew whenever the room learns whether the user may post: tall when posting is closed,
  // which also hides the posting tools until the room is left.
  Ref<OsRightArea> setPresence(bool postingClosed);

  Group posts() const { return backdrop_.posts(); }
  // Where the panel of the users present begins, at the right of the posts.
  double presenceLeft() const { return presence_.x(); }
  // In the screen's coordinates: above the posts, under the posting tools.
  Group header() const { return header_; }

 private:
  void addHeaderBar(const Options& options);
  void addTitlePlate(const Group& parent, const Action& action);

  App& app_;
  RoomBackdrop backdrop_;
  Text title_;
  Group header_;
  Image pushMark_;
  Group musicOn_;
  Group musicOff_;
  Group presence_;
  Group tools_;
};

}  // namespace vx::openspace
