#include "openspace/post_list/post_column.h"

#include <algorithm>

#include "postcells/set_comment.h"
#include "ui/btn.h"
#include "ui/empty_state.h"
#include "ui/palette.h"

namespace vx::openspace {
namespace {

constexpr Point kThreadButtonOffset{461, 8};  // from the cell's bottom left corner
constexpr double kThreadButtonRow = 30;

constexpr double kSlideInTime = 300;
constexpr double kDeleteTime = 200;
constexpr double kUnfoldDelay = 100;
constexpr double kUnfoldTime = 120;
constexpr double kFoldTime = 100;
constexpr double kSettleTime = 130;

void showThreadButton(const SpaceCellEntry& entry, bool open) {
  entry.openButton.setVisible(!open);
  entry.closeButton.setVisible(open);
}

void slideTo(const Group& group, double y, double time) {
  group.cancelTransitions();
  group.transitionTo({.time = time, .y = y});
}

}  // namespace

PostColumn::PostColumn(App& app, const Group& parent, ColumnLayout layout, ThreadLoader loadThread)
    : app_(app),
      layout_(layout),
      loadThread_(std::move(loadThread)),
      list_(parent.newGroup()),
      threadBusy_(list_.lifetime()) {
  threadBusy_.end();
}

void PostColumn::append(const std::vector<PostPtr>& posts, const postcells::CellOptions& options) {
  if (!posts.empty()) bottom_ += addBatch(posts, options, bottom_);
}

void PostColumn::prepend(const std::vector<PostPtr>& posts, const postcells::CellOptions& options) {
  if (posts.empty()) return;
  const double height = addBatch(posts, options, top_);
  for (const PostPtr& post : posts) {
    SpaceCellEntry& entry = cells_.at(post->tweet_id);
    entry.y -= height;
    entry.cell.setY(entry.y);
  }
  top_ -= height;
  slideTo(list_, -top_, kSlideInTime);
}

// A group for each batch lets painting and touches skip a whole page that is off the screen.
double PostColumn::addBatch(const std::vector<PostPtr>& posts,
                            const postcells::CellOptions& options, double y) {
  const Group batch = list_.newGroup();
  double height = 0;
  for (const PostPtr& post : posts) {
    const Group holder = batch.newGroup().at({0, y + height});
    const auto cell = app_.get<postcells::SetComment>().create(holder, post, options);
    SpaceCellEntry& entry = cells_[post->tweet_id];
    const bool is_reply = static_cast<bool>(post->reply_to);
    entry = {.cid = post->tweet_id,
             .cell = holder,
             .data = post,
             .player = cell.player,
             .is_reply = is_reply,
             .more = is_reply ? post : nullptr,
             .height = cell.height,
             .y = y + height,
             .slot = cell.height + layout_.gap};
    if (is_reply) addThreadButtons(post->tweet_id, entry);
    height += entry.slot;
  }
  return height;
}

void PostColumn::addThreadButtons(PostId id, SpaceCellEntry& entry) {
  const auto addButton = [&](const char* image, const Action& action) {
    return ui::newPushImage(app_, {.group = entry.cell,
                                   .image = image,
                                   .position = kThreadButtonOffset + Point(0, entry.height),
                                   .action = [this, action] {
                                     if (!threadBusy_.alive()) action();
                                   }});
  };
  entry.openButton =
      addButton("Images/Btn/hiddenConversationBtn.png", [this, id] { openThread(id); });
  entry.closeButton = addButton("Images/Btn/showConversationBtn.png", [this] { closeThread(); });
  for (const Group& button : {entry.openButton, entry.closeButton}) {
    const double over = button.contentBounds().right() - threadButtonsEnd_.value_or(W * 2);
    if (over > 0) button.setX(button.x() - over);
  }
  showThreadButton(entry, false);
  entry.slot += kThreadButtonRow + layout_.gap;
}

bool PostColumn::remove(PostId id) {
  if (thread_ && (thread_->anchor == id || std::ranges::count(thread_->posts, id) > 0)) {
    closeThread();
  }
  const auto removed = cells_.extract(id);
  if (!removed) return false;
  removed.mapped().cell.removeSelf();
  moveCellsBelow(removed.mapped().y, -removed.mapped().slot, kDeleteTime);
  return true;
}

void PostColumn::moveCellsBelow(double y, double distance, double time) {
  for (auto& [id, entry] : cells_) {
    if (entry.y <= y) continue;
    entry.y += distance;
    slideTo(entry.cell, entry.y, time);
  }
  bottom_ += distance;
}

void PostColumn::openThread(PostId id) {
  closeThread();
  const SpaceCellEntry& anchor = cells_.at(id);
  showThreadButton(anchor, true);
  thread_ = {
      .anchor = id,
      .group = anchor.cell.newGroup().at(layout_.threadStart + Point(0, anchor.height)).hidden()};
  loadThread_(threadBusy_.renew(), id, [this](const std::optional<std::vector<PostPtr>>& posts) {
    posts ? fillThread(*posts) : closeThread();
  });
}

void PostColumn::fillThread(const std::vector<PostPtr>& posts) {
  double height = 0;
  for (const PostPtr& post : posts) {
    const auto cell = app_.get<postcells::SetComment>().createReply(thread_->group, post);
    cell.group.setY(height);
    height += cell.height + layout_.threadGap;
    thread_->posts.push_back(post->tweet_id);
  }
  app_.timers().performWithDelay(threadBusy_, kUnfoldDelay, [this, height] {
    thread_->group.setVisible(true);
    thread_->height = height;
    moveCellsBelow(cells_.at(thread_->anchor).y, height, kUnfoldTime);
    settleThread();
  });
}

void PostColumn::closeThread() {
  if (!thread_) return;
  const Thread thread = *std::exchange(thread_, std::nullopt);
  const SpaceCellEntry& anchor = cells_.at(thread.anchor);
  showThreadButton(anchor, false);
  thread.group.removeSelf();
  moveCellsBelow(anchor.y, -thread.height, kFoldTime);
  settleThread();
}

void PostColumn::settleThread() {
  app_.timers().performWithDelay(threadBusy_.renew(), kSettleTime, [this] { threadBusy_.end(); });
}

}  // namespace vx::openspace
