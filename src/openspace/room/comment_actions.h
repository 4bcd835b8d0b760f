// What the user can do with a comment in the room, from its bubble or from the picture viewer.
#pragma once

#include <string>

#include "contracts/app.h"
#include "contracts/post_record.h"

namespace vx::openspace {

// Sent app-wide when the user has chosen to delete their comment.
struct CommentDeleteEvent {
  static constexpr auto name = "avatarComment_view-delete";
  PostId id;
};

struct LikeButtonOptions {
  Group group;
  Point position;  // of the heart's centre
  Size hitSize;
  std::string plain;
  std::string pressed;
  double fontSize = 18;
  Color fontColor;
};

// A handle: copy it into buttons freely. What it opens goes when `owner` ends.
class CommentActions {
 public:
  CommentActions(App& app, Lifetime owner, PostPtr comment)
      : app_(app), owner_(std::move(owner)), comment_(std::move(comment)) {}

  void reply() const;
  void share() const;
  void menu() const;
  void userMenu() const;
  // The picture over the whole screen, with a bar of these actions. Answers the viewer's group.
  Group showLargePic() const;
  // A heart and a count that follow the comment's record. One cannot like one's own comment.
  void addLikeButton(const LikeButtonOptions& options) const;

 private:
  bool isOwn() const { return comment_->user_id == app_.userInfoData.id; }
  void tapFavoriteBtn() const;

  App& app_;
  Lifetime owner_;
  PostPtr comment_;
};

}  // namespace vx::openspace
