// The strip with a spinner that slides out from under a title bar while a post is being sent.
#pragma once

#include "contracts/app.h"

namespace vx::recording {

// A handle: copy it into hooks freely. The bar lives as long as its group.
class PostingBar {
 public:
  PostingBar() = default;
  // Makes the bar in `parent` and draws it, closed. It opens downwards from the group's origin.
  PostingBar(App& app, const Group& parent);

  // Draws the bar once and gives the group that shows it.
  Group setting(App& app);
  Group group() const { return group_; }
  Lifetime lifetime() const { return group_.lifetime(); }
  void show() const;
  void close() const;

  // Closes every bar.
  static void stopAll(App& app);

 private:
  Group group_;
  Group innerGroup_;
  Image loadingIcon_;
};

}  // namespace vx::recording
