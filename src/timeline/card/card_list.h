// Post cards stacked in a scroll view. Only those near the screen are laid out, so scrolling costs
// the same however long the list is. It caches its posts in the TimelineModel, closes the gap when
// one is deleted on any card, and keeps the reader's place when rows come or go above it.
#pragma once

#include <memory>
#include <set>
#include <span>
#include <vector>

#include "platform/display/scroll_view.h"
#include "timeline/card/post_card.h"

namespace vx::timeline {

struct TimelineCellEntry {
  PostId cid;  // the row's id: the post's `original_mid`
  std::unique_ptr<PostCard> cell;
  double y = 0;  // within the list
  double height = 0;

  // What the auto-play has done to the card.
  bool isPlaying = false;
  int isPlayCountDown = 0;
  bool isShowing = false;  // since a tick of a controller that counts from its second
};

struct CardListOptions {
  double top = 0;  // where the list begins in the scroll view's content
  double gap = 0;  // between two cards
  bool offersPostPage = true;
  // Whether a post that comes again takes the place of the card it had: its earlier card goes and
  // the later copy stands where its page puts it. Otherwise the later copy is passed over.
  bool laterCopyReplaces = false;
  // Runs when the list's height has changed. Without it the list sets the scroll view's content
  // length to its own bottom.
  Action onResize;
};

class CardList {
 public:
  CardList(App& app, ScrollView scrollView, CardListOptions options = {});

  // Both skip the rows that the list has already (or replace them, as the options say), and answer
  // how many they added.
  int append(const std::vector<PostPtr>& posts);
  int prepend(const std::vector<PostPtr>& posts);
  // Takes out every row that has `id` as its `mid` or its `original_mid`.
  void commentDelete(PostId id);
  void clear();

  bool empty() const { return cells_.empty(); }
  double height() const;
  // While held, a deleted card stays until its holder calls `commentDelete`.
  Holds deletesHeld;
  // Holds the cards. It may be hidden, or put into another group of the scroll view's content.
  Group group() const { return groupOuter_; }
  // Where the list's top is, measured from the top of the scroll view.
  double contentY() const;
  // The entries that are laid out, from the top. Good until the list next changes.
  std::span<TimelineCellEntry> showing();
  // Lays out the cards within three screen heights of the view and takes the others down. The
  // list does it whenever it moves; an auto-play controller also does it on each of its ticks.
  void showCells();

 private:
  std::vector<TimelineCellEntry> newEntries(const std::vector<PostPtr>& posts);
  void eraseRow(std::size_t index);
  void restack(double time);

  App& app_;
  const ScrollView scrollView_;
  const CardListOptions options_;
  Owned<Group> groupOuter_;
  Group group_;
  std::vector<TimelineCellEntry> cells_;  // from the top
  std::set<PostId> rows_;
  std::size_t firstShown_ = 0;
  std::size_t endShown_ = 0;
  Scope scope_;
};

}  // namespace vx::timeline
