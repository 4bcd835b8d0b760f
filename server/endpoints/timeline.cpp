// Posting to the timeline, and what can be done to one post.
#include "server/endpoints/groups.h"
#include "server/model/notices.h"
#include "server/model/posts.h"

namespace server {
namespace {

Post othersPost(const Call& call, Id mid) {
  const Post post = requirePost(call, mid);
  if (post.author == call.uid()) throw Failure("own post");
  return post;
}

void tellAuthor(const Call& call, const Post& post, const char* type) {
  notify(call, {.to = post.author, .from = call.uid(), .type = type, .target = post.id});
}

Json revoice(Call& call) {
  const Post post = othersPost(call, call.integer("status"));
  const Id row = addRevoice(call, call.uid(), post.id);
  tellAuthor(call, post, "timeline_revoice");
  return {
      {"tweet_id", row}, {"share_url", postLink(call, post.id)}, {"today_first_comment", false}};
}

bool hasPostedToday(const Call& call) {
  return call.db.exists(
      "SELECT 1 FROM posts WHERE user_id = ? AND source_id IS NULL AND created_at >= ? LIMIT 1",
      call.uid(), startOfDay(call.now()));
}

Json update(Call& call) {
  NewPost post{.author = call.uid(), .content = readPostContent(call)};
  PostType& type = post.content.type;
  if (type == PostType::revoice) return revoice(call);
  if (type == PostType::spaceLink) throw Failure("invalid type");
  // The timeline has no card for a stamp, but one for a picture with a sound.
  if (type == PostType::stamp) type = PostType::pictureWithVoice;

  std::optional<Post> answered;
  if (const Id replyTo = call.optionalInteger("reply_to").value_or(0)) {
    answered = requirePost(call, replyTo);
    post.replyTo = answered->id;
  }
  const bool firstToday = !hasPostedToday(call);
  const Id mid = createPost(call, post);
  for (const auto& made : call.hooks.postMade) made(call, mid);
  // The notice opens the reply and not the post that was answered.
  if (answered) tellAuthor(call, {.id = mid, .author = answered->author}, "timeline_reply");
  return {
      {"tweet_id", mid}, {"share_url", postLink(call, mid)}, {"today_first_comment", firstToday}};
}

Json show(Call& call) {
  return {{"data", postJson(call, requirePost(call, call.integer("mid")).id)}};
}

// The app undoes a revoice by "destroying" the other user's post.
Json destroy(Call& call) {
  const Post post = requirePost(call, call.integer("mid"));
  if (post.author == call.uid()) {
    call.db.run("DELETE FROM posts WHERE id = ?", post.id);
    call.db.run("DELETE FROM notices WHERE type GLOB 'timeline_*' AND target = ?", post.id);
  } else if (call.db.run("DELETE FROM posts WHERE source_id = ? AND user_id = ?", post.id,
                         call.uid()) == 0) {
    throw Failure("not your post");
  }
  return {{"mid", post.id}};
}

Json like(Call& call) {
  const Post post = othersPost(call, call.integer("mid"));
  call.db.run("INSERT OR IGNORE INTO likes VALUES (?, ?)", post.id, call.uid());
  tellAuthor(call, post, "timeline_favorite");
  return {{"mid", post.id}};
}

Json unlike(Call& call) {
  const Post post = requirePost(call, call.integer("mid"));
  call.db.run("DELETE FROM likes WHERE post_id = ? AND user_id = ?", post.id, call.uid());
  return {{"mid", post.id}};
}

}  // namespace

void addTimeline(Api& api) {
  api.post("/timeline/update.php", update);
  api.post("/timeline/show.php", show);
  api.post("/timeline/destroy.php", destroy);
  api.post("/timeline/post_good.php", like);
  api.post("/timeline/delete_good.php", unlike);
  // An older name of the same undo, which the app still holds.
  api.post("/timeline/favorite_destroy.php", unlike);
}

}  // namespace server
