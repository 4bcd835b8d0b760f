// The thread of text replies under a timeline post.
#include "server/endpoints/groups.h"
#include "server/model/notices.h"
#include "server/model/posts.h"
#include "server/model/samples.h"
#include "server/model/users.h"

namespace server {
namespace {

constexpr std::size_t kMaxReplyLength = 140;

Json replyJson(const Call& call, const Row& reply) {
  const User author = requireUser(call, reply.integer("user_id"));
  return {{"id", reply.integer("id")},
          {"user_id", author.id},
          {"username", author.username},
          {"alias", author.alias},
          {"userimage_url", call.url(author.icon)},
          {"date", formatDate(reply.integer("created_at"))},
          {"comment",
           author.isSample ? forReader(call, reply.text("comment")) : reply.text("comment")}};
}

Json getReplies(Call& call) {
  const Post post = requirePost(call, call.integer("mid"));
  Json replies = Json::array();
  for (const Row& reply : call.db.query(
           "SELECT * FROM text_replies WHERE post_id = ?"
           " AND user_id NOT IN (SELECT other_id FROM estranged WHERE user_id = ?) ORDER BY id",
           post.id, call.uid())) {
    replies.push_back(replyJson(call, reply));
  }
  return {{"data", replies}};
}

// The author of the reply that this one answers; 0 when it answers the post.
Id answeredUser(const Call& call, const Post& post) {
  const auto reply = call.optionalInteger("reply_id");
  if (!reply) return 0;
  const Id user = call.db.integer("SELECT user_id FROM text_replies WHERE id = ? AND post_id = ?",
                                  reply, post.id);
  if (user == 0) throw Failure("reply not found");
  return user;
}

Json postReply(Call& call) {
  const Post post = requirePost(call, call.integer("mid"));
  const std::string comment = trim(call.freeText("comment", kMaxReplyLength));
  if (comment.empty()) throw Failure("invalid comment");
  const Id answered = answeredUser(call, post);
  const auto reply = call.db.first(
      "INSERT INTO text_replies (post_id, user_id, comment, created_at) VALUES (?, ?, ?, ?)"
      " RETURNING *",
      post.id, call.uid(), comment, call.now());

  const auto tell = [&](Id user, const char* type) {
    notify(call,
           {.to = user, .from = call.uid(), .type = type, .target = post.id, .comment = comment});
  };
  if (answered != 0) tell(answered, "timeline_comment_reply");
  if (answered != post.author) tell(post.author, "timeline_comment");
  return {{"mid", post.id}, {"data", replyJson(call, *reply)}};
}

}  // namespace

void addTextReplies(Api& api) {
  api.post("/timeline_reply/get.php", getReplies);
  api.post("/timeline_reply/post.php", postReply);
}

}  // namespace server
