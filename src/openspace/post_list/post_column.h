// The cells of a post list, stacked from the newest down, with the conversation that can be
// unfolded under a reply.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "contracts/app.h"
#include "contracts/post_record.h"
#include "postcells/post_cell.h"

namespace vx::openspace {

struct ColumnLayout {
  double gap;         // between cells
  Point threadStart;  // of a thread's first cell, from the bottom left corner of its reply
  double threadGap;
};

struct SpaceCellEntry {
  PostId cid;
  Group cell;
  PostPtr data;
  postcells::CellPlayerPtr player;  // null for a post without sound
  bool is_reply = false;
  PostPtr more;  // the post again, for a reply
  double height = 0;
  double y = 0;      // where the cell comes to rest
  double slot = 0;   // the room that it takes with its gap, but without an open thread
  Group openButton;  // these two only under a reply
  Group closeButton;
};

class PostColumn {
 public:
  // Gets the posts that led to a reply, or nothing when they cannot be had.
  using ThreadListener = std::function<void(std::optional<std::vector<PostPtr>>)>;
  using ThreadLoader = std::function<void(Lifetime owner, PostId reply, ThreadListener)>;

  // It must live as long as `parent`.
  PostColumn(App& app, const Group& parent, ColumnLayout layout, ThreadLoader loadThread);

  // Both keep the order of `posts`, none of which may be there yet. New posts slide in at the top.
  void append(const std::vector<PostPtr>& posts, const postcells::CellOptions& options);
  void prepend(const std::vector<PostPtr>& posts, const postcells::CellOptions& options);
  // Closes the gap. False for a post that has no cell.
  bool remove(PostId id);
  // A thread button that would reach past `x` on the screen (where a panel beside the list begins)
  // moves left until it ends there, so that the panel does not cover it.
  void endThreadButtonsAt(double x) { threadButtonsEnd_ = x; }

  const std::map<PostId, SpaceCellEntry>& cells() const { return cells_; }

  // A note under the last cell, which follows the column's end; none while there is no cell.

 private:
  struct Thread {
    PostId anchor;
    Group group;
    double height = 0;  // 0 until it has been unfolded
    std::vector<PostId> posts;
  };

  // Answers the height of the batch, which begins at `y`.
  double addBatch(const std::vector<PostPtr>& posts, const postcells::CellOptions& options,
                  double y);
  void addThreadButtons(PostId id, SpaceCellEntry& entry);
  void moveCellsBelow(double y, double distance, double time);

  void openThread(PostId id);
  void fillThread(const std::vector<PostPtr>& posts);
  void closeThread();
  void settleThread();

  App& app_;
  const ColumnLayout layout_;
  const ThreadLoader loadThread_;
  const Group list_;
  std::map<PostId, SpaceCellEntry> cells_;
  double top_ = 0;  // new posts move it up, and the list slides down by as much
  double bottom_ = 0;
  std::optional<Thread> thread_;
  Scope threadBusy_;  // alive while a thread loads or moves, when its buttons do nothing
  std::optional<double> threadButtonsEnd_;
};

}  // namespace vx::openspace
