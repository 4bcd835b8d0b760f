// The full-screen viewer of a picture post: pinch and drag, the post's actions, and its voice.
#pragma once

#include "contracts/app.h"
#include "contracts/post_record.h"

namespace vx::postcells {

struct CellState;

// The address of a picture post's picture.
std::string pictureUrl(const PostRecord& post, bool large);

// Fits the post's large picture into `frame` once it has come, or with `cover` makes it cover the
// frame, for the user to pinch and drag.
void addLargePicture(App& app, const Group& viewer, const PostRecord& post, Rect frame,
                     bool cover = false);

struct LargePicOptions {
  Action controllerReply;     // the reply box is about to open: show the page's recording tools
  Action endedAction;         // it has closed, by a cancel or a post
  bool wholeScreen = false;   // the picture fits the screen, bar included
  bool writesCounts = false;  // a good or a revoice also changes the record's count
  bool ownRequests = false;   // the user page's: the requests and the menu of VxVoice
};

// For a post that has no cell. The viewer and the callbacks go when `owner` ends. Deleting the
// post runs SetComment::deleteAction.
void showLargePic(App& app, Lifetime owner, const PostPtr& post,
                  const LargePicOptions& options = {});

// For a cell, whose counts and voice the viewer shares.
void showLargePic(const std::shared_ptr<CellState>& cell, bool wholeScreen = false);

}  // namespace vx::postcells
