// The one cache of timeline posts, and the actions on a post. An action changes the cached record
// at once and is not taken back, whatever the server says.
#pragma once

#include <map>

#include "contracts/app.h"
#include "contracts/post_record.h"
#include "recording/post_option.h"

namespace vx::timeline {

// A post was cached or has changed.
struct GetCommentEvent {
  static constexpr auto name = "timeline_model-getComment";
  PostPtr data;
  PostId mid;
};

// A post is to go from the lists: deleted, or its revoice undone. The cache keeps what a later
// change still needs.
struct TakeCommentEvent {
  static constexpr auto name = "timeline_model-takeComment";
  PostId mid;
};

// The server has answered an action; `mid` is the post that its reply names.
struct PostLikeEvent {
  static constexpr auto name = "timeline_model-postLike";
  PostId mid;
};
struct PostUnlikeEvent {
  static constexpr auto name = "timeline_model-postUnlike";
  PostId mid;
};
struct DeleteCommentEvent {
  static constexpr auto name = "timeline_model-deleteComment";
  PostId mid;
};

// The answers to getIllust (a list of posts), getMaterial and getTree (a layout each).
struct GetIllustEvent {
  static constexpr auto name = "timeline_model-getIllust";
  Json data;
};
struct GetMaterialEvent {
  static constexpr auto name = "timeline_model-getMaterial";
  Json data;
};
struct GetTreeEvent {
  static constexpr auto name = "timeline_model-getTree";
  Json data;
};

// These move the flag and its count together, and do nothing when the flag already stands so.
void setFavorited(PostRecord& post, bool favorited);
void setRevoiced(PostRecord& post, bool revoiced);

class TimelineModel : public EventDispatcher {
 public:
  explicit TimelineModel(App& app);

  // Announces the post: before it returns when that is cached, else when the server has sent it.
  void getComment(PostId mid);
  // The cached post, announced again; null when it is not cached.
  PostPtr getCommentFromCache(PostId mid);
  // Reads the post and caches it under the id that the reply gives it.
  void getCommentFromServer(PostId mid);
  // Caches the very record, under the post's `mid`, and announces it.
  void putComment(PostId mid, PostPtr record);
  // Null when the post is not cached. Announces nothing.
  PostPtr find(PostId mid) const;
  void takeComment(PostId mid);

  // Adds the tag to the cached post, unless the post has it already, as the server does.
  void setTag(PostId mid, const std::string& title);
  void postLike(PostId mid);
  void postUnlike(PostId mid);
  void postRevoice(PostId mid);
  void postUnrevoice(PostId mid);
  void destroyComment(PostId mid);
  // Changes a post and announces it, if it is cached.
  void update(PostId mid, const std::function<void(PostRecord&)>& change);

  // Sends a post whose media are on the server already, such as a dubbing.
  void post(recording::PostOption option, const std::vector<std::string>& tags = {});

  // Reads a page of the home timeline into the cache: older than `max_id`, else newer than
  // `since_id`, else the first. The cursors keep the widest range that the replies have given.
  struct TimelinePage {
    std::optional<PostId> max_id;
    std::optional<PostId> since_id;
  };
  void getTimeline(TimelinePage page = {});
  void putTimeline(const std::vector<PostPtr>& posts);
  std::optional<PostId> max_id;
  std::optional<PostId> since_id;

  // The popular illustrations. An address that is not under `urlBase` gets the default list.
  void getIllust(const std::string& url = {});
  void getMaterial();
  void getTree(PostId mid);

 private:
  template <class Answered>
  void send(const char* path, PostId mid);

  App& app_;
  std::map<PostId, PostPtr> data_;
};

}  // namespace vx::timeline
