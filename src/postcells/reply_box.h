// The card that tells the user whom their next post answers. `replyID` of the shared state names
// that post, and the recording tools and the stamp panel read it from there.
#pragma once

#include <optional>
#include <string>

#include "contracts/app.h"

namespace vx::postcells {

struct ReplyTarget {
  PostId replyId;
  std::string imageUrl;
  std::string userName;
  Action onClose;  // runs once, when the box closes; guard it with Lifetime::guard
  // The user page's picture viewer opens its box without telling the analytics, and lets the
  // in-app notices go on meanwhile.
  bool quiet = false;
};

class ReplyBox {
 public:
  explicit ReplyBox(App& app) : app_(app) {}

  // A guest gets the guest popup instead.
  void open(const ReplyTarget& target);
  // Closes the box. `replyID` stays, for the post that is being made.
  void remove(bool atOnce);

  Group group() const { return replyGroup_; }
  void setCancelVisible(bool visible) const { cancel_.setVisible(visible); }

 private:
  void show(const ReplyTarget& target);
  void cancel();
  void draw(const ReplyTarget& target);
  void close(bool atOnce);

  App& app_;
  Group replyGroup_;
  Group cancel_;
  DisplayObject filter_;
  Action replyRemoveFunc_;
  bool quiet_ = false;
  Scope reply_;                 // until the reply is cancelled or replaced
  std::optional<Scope> shown_;  // until the box closes or its page goes
};

}  // namespace vx::postcells
