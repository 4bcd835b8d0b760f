// The one cache of timeline posts, and the actions on a post. An action changes the cached record
// at once and is not taken back, whatever the server says.
#pragma once

#include <map>

#include "contracts/app.h"
#include "contracts/post_record.h"

namespace vx::timeline {

// A post was cached or has changed.
struct GetCommentEvent {
  static constexpr auto name = "timeline_model-getComment";
  PostPtr data;
  PostId mid;
};

// These move the flag and its count together, and do nothing when the flag already stands so.
void setFavorited(PostRecord& post, bool favorited);
void setRevoiced(PostRecord& post, bool revoiced);

class TimelineModel : public Vxobject<GetCommentEvent> {
 public:
  explicit TimelineModel(App& app);

  // Announces the post: before it returns when that is cached, else when the server has sent it.
  void getComment(PostId mid);
  // Caches the very record, under the post's `mid`, and announces it.
  void putComment(PostId mid, PostPtr record);
  // Null when the post is not cached. Announces nothing.
  PostPtr find(PostId mid) const;

  void setTag(PostId mid, const std::string& title);
  void postLike(PostId mid);
  void postUnlike(PostId mid);
  void postRevoice(PostId mid);
  void postUnrevoice(PostId mid);
  void destroyComment(PostId mid);
  // Changes a post and announces it, if it is cached.
  void update(PostId mid, const std::function<void(PostRecord&)>& change);

 private:
  void send(const char* path, PostId mid);

  App& app_;
  std::map<PostId, PostPtr> data_;
};

}  // namespace vx::timeline
