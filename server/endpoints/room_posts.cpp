// Posting in a room of either wing, and what is done to a post: like, delete, read its thread.
#include "server/endpoints/groups.h"
#include "server/endpoints/wings.h"
#include "server/model/notices.h"
#include "server/spaces/space_posts.h"
#include "server/spaces/space_records.h"
#include "server/spaces/visit.h"

namespace server {
namespace {

constexpr std::size_t kMaxThreadLength = 20;

SpacePost requirePost(const Call& call, Wing wing, std::string_view field) {
  const auto post = findSpacePost(call, call.integer(field));
  if (!post || !findAccessibleSpace(call, wing, post->space)) throw Failure("post not found");
  return *post;
}

PostContent readContent(const Call& call, const Space& space) {
  PostContent content = readPostContent(call);
  if (content.type == PostType::revoice) throw Failure("invalid type");
  if (content.type == PostType::spaceLink) {
    if (space.wing() == Wing::open) throw Failure("invalid type");
    const auto linked = findSpace(call, call.integer("status"));
    if (!linked || linked->kind != SpaceKind::open) throw Failure("space not found");
  }
  return content;
}

// A notice about a post of an open space names the post, while its banner leads into the room.
void tellAuthor(const Call& call, const std::string& type, const SpacePost& post, Id target) {
  const Space space = *findSpace(call, post.space);
  if (space.kind != SpaceKind::open) return;
  notify(call, {.to = post.author,
                .from = call.uid(),
                .type = type,
                .target = target,
                .title = space.title,
                .link = deepLink("openspace", space.id)});
}

// Members who are in the room hear the post itself.
void tellMembers(const Call& call, const Space& group, Id answered) {
  for (const Id member : membersOf(call, group.id)) {
    if (Visit(call, group.id, member).isPresent()) continue;
    if (member != answered && !hasMark(call, group.id, member, Mark::notifications)) continue;
    const char* type = group.kind == SpaceKind::direct ? "message"
                       : member == answered            ? "closespace_reply"
                                                       : "closespace_post";
    notify(call, {.to = member,
                  .from = call.uid(),
                  .type = type,
                  .target = group.id,
                  .title = titleFor(call, group, member)});
  }
}

Json post(Call& call, Wing wing) {
  const Space space = requireSpace(call, wing);
  if (space.endedAt) throw Failure("space ended");
  if (wing == Wing::open && postCount(call, space.id) >= kPostLimit) throw Failure("post limit");
  if (space.permission == Permission::ownerOnly && space.owner != call.uid()) {
    throw Failure("owner only");
  }

  // A voice outlives the post it answers, which may have been deleted during the recording.
  const auto answered = findSpacePost(call, call.optionalInteger("reply_to").value_or(0));
  if (answered && answered->space != space.id) throw Failure("invalid reply_to");
  const Id id = createSpacePost(call, {.space = space.id,
                                       .author = call.uid(),
                                       .content = readContent(call, space),
                                       .replyTo = answered ? answered->id : 0});

  if (wing == Wing::closed) tellMembers(call, space, answered ? answered->author : 0);
  if (answered) tellAuthor(call, "openspace_reply", *answered, id);
  Json reply = {{"tweet_id", id}};
  if (space.kind == SpaceKind::open) reply["share_url"] = spaceLink(call, space);
  return reply;
}

Json deletePost(Call& call, Wing wing) {
  const SpacePost post = requirePost(call, wing, "tweet_id");
  if (post.author != call.uid()) throw Failure("not your post");
  call.db.run("DELETE FROM space_posts WHERE id = ?", post.id);
  call.db.run(
      "DELETE FROM notices WHERE target = ? AND type IN ('openspace_reply', "
      "'favorite_openspacetweet')",
      post.id);
  return {};
}

Json like(Call& call, Wing wing) {
  const SpacePost post = requirePost(call, wing, "tweet_id");
  call.db.run("INSERT OR IGNORE INTO space_likes VALUES (?, ?)", post.id, call.uid());
  tellAuthor(call, "favorite_openspacetweet", post, post.id);
  return {};
}

Json unlike(Call& call) {
  call.db.run("DELETE FROM space_likes WHERE post_id = ? AND user_id = ?",
              requirePost(call, Wing::open, "tweet_id").id, call.uid());
  return {};
}

Json show(Call& call) {
  return {{"data", spacePostsJson(call, {requirePost(call, Wing::open, "mid").id}).at(0)}};
}

// The conversation that led to a reply, going back in time.
Json thread(Call& call, Wing wing) {
  std::vector<Id> earlier;
  for (auto post = findSpacePost(call, requirePost(call, wing, "mid").replyTo);
       post && earlier.size() < kMaxThreadLength; post = findSpacePost(call, post->replyTo)) {
    earlier.push_back(post->id);
  }
  return {{"tweets", spacePostsJson(call, earlier)}};
}

}  // namespace

void addRoomPosts(Api& api) {
  for (const Wing wing : {Wing::open, Wing::closed}) {
    api.post(pathIn(wing, "post"), inWing(wing, post));
    api.post(pathIn(wing, "delete"), inWing(wing, deletePost));
    api.post(pathIn(wing, "favorite"), inWing(wing, like));
    api.post(pathIn(wing, "get_reply_comment"), inWing(wing, thread));
  }
  api.post("/openspace/delete_favorite.php", unlike);
  api.post("/openspace/show.php", show);
}

}  // namespace server
