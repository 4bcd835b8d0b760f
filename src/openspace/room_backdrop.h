// What both rooms of posts stand on, the older open-space room and the group room.
#pragma once

#include <functional>
#include <string>

#include "contracts/app.h"
#include "platform/display/scroll_view.h"

namespace vx::openspace {

class RoomBackdrop {
 public:
  struct Options {
    Group group;
    double postsTop = 0;
    double postsBottomMargin = 0;  // above the screen's end
    Action onBottom;               // the posts were pulled past their end
  };

  // A plain background that takes every touch under the room, a layer for the space's own
  // background above it, and the scrolling column of posts.
  RoomBackdrop(App& app, const Options& options);

  Group posts() const { return posts_.content(); }
  ScrollView& scrollView() { return posts_; }

  // A fresh layer for the space's background, in place of the last one.
  Group newBackground(double alpha) const;
  // Fills `layer` with the space's own picture, scaled to the screen under the title bar, once it
  // has come; then runs `shown`.
  void showOwnPicture(const Group& layer, const std::string& url, Action shown) const;

 private:
  App& app_;
  Group background_;
  ScrollView posts_;
};

}  // namespace vx::openspace
