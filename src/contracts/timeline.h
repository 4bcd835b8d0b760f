// What earlier folders ask of the timeline and its post cards.
#pragma once

#include <optional>
#include <string>

#include "contracts/post_record.h"
#include "platform/display/display.h"
#include "platform/events.h"

namespace vx::contracts {

class Timeline {
 public:
  static constexpr double kCommentRowHeight = 90;

  virtual ~Timeline() = default;

  virtual void stopAllCard() = 0;
  // For a page that shows a post on its own while `visit` lasts: home's list leaves the news of
  // its cards alone meanwhile, and the tutorial is over.
  virtual void leave(Lifetime visit) = 0;

  struct PostDetails {
    std::optional<std::string> tags;  // joined by ", "
    std::optional<std::string> comment;
  };
  // Opens the post details sheet. `onPost` hears what was written, while the sheet still shows.
  // The answer ends when the sheet closes, whichever way.
  virtual Lifetime openPostDetails(std::function<void(const PostDetails&)> onPost) = 0;

  // Draws the row that shows a post's comment, as wide as the screen and with its top at `y`.
  // A tap opens the comment editor, and `hundler` gets the text after every edit.
  virtual Group newCommentRow(const Group& parent, double y,
                              std::function<void(const std::string& comment)> hundler) = 0;

  // Hands over the post once: before this returns when it is cached, else when the server has
  // sent it. Nothing comes for a post that cannot be had.
  virtual void getPost(Lifetime owner, PostId mid, std::function<void(const PostPtr&)> done) = 0;

  // Opens the share sheet for a post once the caller has returned.
  virtual void share(PostId mid, std::string share_url) = 0;

  // Held while something covers the cards, so that none starts by itself.
  Holds scrollControllerPause;
};

}  // namespace vx::contracts
