// The screen of the all-comment list: every comment of one open space as long cells, newest first,
// with the tools for a reply, which show only while one is being made.
#pragma once

#include "contracts/app.h"
#include "openspace/post_list/openspace_post_list.h"
#include "platform/display/scroll_view.h"
#include "ui/page_view.h"

namespace vx::openspace {

class CommentlistView {
 public:
  explicit CommentlistView(App& app) : app_(app) {}

  void setSid(SpaceId sid) { sid_ = sid; }
  // Builds the screen into `parent`, loads the first page, and returns the screen's group.
  Group create(const Group& parent);
  // The space's title, as the live room last heard it; empty without one.
  void settingData() const;

  // Ends the list's hooks, its posting bar's among them, for the pages that come after this one.
  void removeList() const { list_.removeSelf(); }

 private:
  void addList();
  void addPostingTools();

  App& app_;
  SpaceId sid_;
  ui::PageView page_;
  Text title_;
  ScrollView scrollView_;
  Group list_;
  Ref<OpenspacePostList> controller_;
  Group bottom_;  // the reply tools
};

}  // namespace vx::openspace
