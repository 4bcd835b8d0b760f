// The comments that the live room has loaded, kept until logout, and the actions on one of them.
#pragma once

#include <map>

#include "contracts/app.h"
#include "contracts/post_record.h"

namespace vx::openspace {

// Sent app-wide once the stored record has its new values.
struct CommentDataEvent {
  static constexpr auto name = "openspaceComment_model-setData";
  PostId id;
  PostPtr data;  // the stored record
};

class OpenspaceCommentModel {
 public:
  explicit OpenspaceCommentModel(App& app);

  // Answers the stored record. A comment keeps one record for good, which a newer copy refreshes.
  // Without a record it stores nothing and answers null.
  PostPtr setData(const PostPtr& comment);
  // Null for a comment that was never loaded.
  PostPtr find(PostId id) const;

  // The record changes when the server has agreed.
  void favorite(PostId id) { requestFavorite("/openspace/favorite.php", id, true); }
  void destroyFavorite(PostId id) { requestFavorite("/openspace/delete_favorite.php", id, false); }
  // From the space on show.
  void destroyComment(PostId id) const;
  // Tells the server that a comment is out of place. The room's bubbles report through the report
  // sheet instead, which asks for a reason first.
  void reportSpam(PostId id, UserId author) const;

 private:
  void requestFavorite(const char* path, PostId id, bool favorited);

  App& app_;
  std::map<PostId, PostPtr> tweetData_;
};

}  // namespace vx::openspace
