#include "openspace/room/openspace_comment_model.h"

#include <algorithm>

#include "core/session.h"
#include "core/vxnetwork.h"

namespace vx::openspace {

OpenspaceCommentModel::OpenspaceCommentModel(App& app) : app_(app) {
  app.get<core::Session>().logoutActions.add(app.lifetime(), [this] { tweetData_.clear(); });
}

PostPtr OpenspaceCommentModel::setData(const PostPtr& comment) {
  if (!comment) {
    app_.log().error("ERROR : not found data !!");
    return nullptr;
  }
  const PostPtr stored = tweetData_.try_emplace(comment->tweet_id, comment).first->second;
  if (stored != comment) *stored = *comment;
  app_.runtime().dispatchEvent(CommentDataEvent{stored->tweet_id, stored});
  return stored;
}

PostPtr OpenspaceCommentModel::find(PostId id) const {
  const auto entry = tweetData_.find(id);
  return entry == tweetData_.end() ? nullptr : entry->second;
}

void OpenspaceCommentModel::requestFavorite(const char* path, PostId id, bool favorited) {
  const PostPtr comment = find(id);
  if (!comment) return;
  const auto listener = [this, comment, favorited](const core::ServerReply& reply) {
    if (reply.failed() || comment->favorited == favorited) return;
    comment->favorited = favorited;
    comment->favorite_count = std::max(0, comment->favorite_count + (favorited ? 1 : -1));
    setData(comment);
  };
  app_.get<core::Vxnetwork>().request(
      app_.lifetime(),
      {.url = path, .fields = core::userFields(app_, {{"tweet_id", id}}), .listener = listener});
}

void OpenspaceCommentModel::destroyComment(PostId id) const {
  app_.get<core::Vxnetwork>().request(
      app_.lifetime(),
      {.url = "/openspace/delete.php",
       .fields = core::userFields(app_, {{"tweet_id", id}, {"sid", app_.G.openspace_id}})});
}

void OpenspaceCommentModel::reportSpam(PostId id, UserId author) const {
  app_.get<core::Vxnetwork>().request(
      app_.lifetime(),
      {.url = "/spam/report.php",
       .fields = core::userFields(
           app_, {{"type", "openspace_tweet"}, {"type_id", id}, {"spam_uid", author}})});
}

}  // namespace vx::openspace
