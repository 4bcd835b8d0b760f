// The posts that one user has favourited, as one list of a kind: timeline posts as post cards,
// which play as they scroll by, or space posts as post cells, which play on one after another.
// It pages through the server's list and lives in the scroll view that it fills.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/vxnetwork.h"
#include "postcells/post_cell.h"
#include "timeline/card/card_list.h"

namespace vx::timeline {

enum class FavoriteKind { timeline, openspace };

// One row of the space list, in the server's order.
struct FavoriteCellEntry {
  PostId cid;  // the key: the record's `original_mid`, else its `tweet_id`
  postcells::PostCell cell;
  PostPtr data;
  double y = 0;
};

class FavoriteModel {
 public:
  static constexpr double kGap = 16;

  FavoriteModel(App& app, const ScrollView& scrollView, UserId uid, FavoriteKind kind);

  // `onFinish` hears whether a list came, be it empty.
  void firstTimeRequest(std::function<void(bool listed)> onFinish);
  // One older page at a time.
  void moreRequest();
  // Newer posts than the list's newest, put above it; nothing in the app asks for them yet.
  void getNewestSpaces();
  // Takes out the row that shows the post under either of its ids, and closes the gap.
  void deleteComment(PostId id);

  // The stop button of the next-voice chain, hanging from the middle of its top edge.
  Group setStopBtn(const Group& parent);

  // Runs after each page that brought posts.
  Action setCommentEndAction;

  // The scroll view's content, which holds the rows.
  Group group() const { return scrollView_.content(); }
  FavoriteKind kind() const { return kind_; }
  bool empty() const;
  // Only for the timeline kind.
  CardList& cards() { return *cards_; }
  const std::vector<FavoriteCellEntry>& cells() const { return cells_; }

  static const char* path(FavoriteKind kind);

 private:
  void getSpaceLists(core::Fields cursors, std::function<void(const core::ServerReply&)> listener,
                     Action onFailure);
  void settingLists(const std::vector<PostPtr>& posts);
  void layOut(const std::vector<PostPtr>& posts);
  void settingNewest(const std::vector<PostPtr>& posts);
  void setLength();
  void takeCellHooks();
  void playAfter(PostId id);
  void setCurrentVoice(PostId id);

  App& app_;
  const ScrollView scrollView_;
  const UserId uid_;
  const FavoriteKind kind_;
  std::unique_ptr<CardList> cards_;
  Group cellGroup_;
  std::vector<FavoriteCellEntry> cells_;
  double bottom_ = 0;

  std::optional<std::string> max_id_;
  std::optional<std::string> since_id_;
  std::optional<std::string> last_id_;
  bool waiting_ = false;
  PostId currentVoice_;
  PostId newest_;  // the largest key laid out
  Group autoStopBtn_;
  Scope scope_;
};

}  // namespace vx::timeline
