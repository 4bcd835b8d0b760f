// The home timeline: asks the server for its first, older and newer posts, and keeps them in the
// list that home's third tab shows.
#pragma once

#include <optional>

#include "contracts/app.h"
#include "contracts/post_record.h"
#include "timeline/card/timeline_comment_view.h"

namespace vx::core {
struct ServerReply;
}

namespace vx::timeline {

class CardList;

// Passes on what the user does on any post card, except while a page holds the deletes.
class Timeline : public Vxobject<CardEvent> {
 public:
  enum class Mode { first = 1, older, newer };

  explicit Timeline(App& app);

  // The list to fill from now on, for as long as it lives.
  void setList(Ref<CardList> list);
  // Empties the list; replies that are still out are dropped.
  void init();
  void set(Mode mode);
  // Asks for newer posts, if home is on show and has had its first page.
  void getNewly();
  // A page that handles the deletes of its own cards leaves home's list to them while `holder`
  // lives, and takes a deleted post out of it itself.
  void holdDeletes(Lifetime holder);
  void commentDelete(PostId id);

  // Set by whoever changes what the list should show: home then loads it afresh when next entered.
  bool isReload = false;

  Hook<> firstRequestAnction;
  // Runs when a first page has been laid out or could not be had.
  Hook<> firstRequestEndAction;
  // Runs when posts have been laid out.
  Hook<> postEndAction;

 private:
  void layOut(Mode mode, const core::ServerReply& reply);
  bool keeps(Mode mode, const PostRecord& post) const;
  void finish(Mode mode);

  App& app_;
  Ref<CardList> list_;
  PostId topCommentMid_;
  PostId bottomCommentMid_;
  std::optional<PostId> sinceID_;
  std::optional<PostId> maxID_;
  bool loadingOlder_ = false;
  bool popupShown_ = false;
  Scope requests_;
};

}  // namespace vx::timeline
