#include "server/spaces/space_posts.h"

#include "server/model/notices.h"
#include "server/model/relations.h"
#include "server/model/samples.h"
#include "server/spaces/spaces.h"

namespace server {
namespace {

// Each speaker keeps one pale bubble colour, which makes a conversation easy to follow.
Json bubbleColor(Id uid) {
  constexpr int kColors[][3] = {{255, 236, 240}, {228, 243, 255}, {255, 247, 214},
                                {232, 248, 218}, {240, 234, 255}, {255, 236, 220}};
  const auto& [r, g, b] = kColors[uid % std::ssize(kColors)];
  return {{"r", r}, {"g", g}, {"b", b}};
}

void addLinkedSpace(const Call& call, const Row& post, Json& record) {
  record["status"] = post.text("status");
  const auto linked = findSpace(call, parseInteger(post.text("status")).value_or(0));
  if (!linked) return;
  record["space_name"] = linked->title;
  if (linked->endedAt) record["space_pastlog_date"] = formatDate(*linked->endedAt);
}

Json spacePostJson(const Call& call, Id id) {
  const Row post = *call.db.first(
      "SELECT *, (SELECT count(*) FROM space_likes WHERE post_id = ?1) AS likes,"
      " EXISTS (SELECT 1 FROM space_likes WHERE post_id = ?1 AND user_id = ?2) AS liked"
      " FROM space_posts WHERE id = ?1",
      id, call.uid());
  const Space space = *findSpace(call, post.integer("space_id"));
  Json record = postContentJson(call, post);
  record.update({
      {"tweet_id", id},
      {"reply_to", std::to_string(post.integer("reply_to"))},
      {"favorite_count", post.integer("likes")},
      {"favorited", post.flag("liked")},
      {"revoice_count", 0},
      {"revoiced", false},
      {"background_color", bubbleColor(post.integer("user_id"))},
  });
  if (space.kind == SpaceKind::open) record["link"] = spaceLink(call, space);
  // The mere key makes a cell taller, so a post without tags has none.
  for (const std::string& tag : split(post.text("tags"), ',')) {
    record["tags"].push_back({{"title", forReader(call, tag)}, {"event", false}});
  }
  if (post.integer("type") == static_cast<int>(PostType::spaceLink)) {
    addLinkedSpace(call, post, record);
  }
  return record;
}

}  // namespace

Id createSpacePost(const World& world, const NewSpacePost& post) {
  const PostContent& content = post.content;
  std::string tags;
  for (const std::string& tag : content.tags) tags += tag + ',';
  return world.db.insert(
      "INSERT INTO space_posts (space_id, user_id, type, status, sub_status, duration, comment,"
      " tags, reply_to, created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
      post.space, post.author, content.type, content.status, content.subStatus, content.duration,
      content.comment, tags, post.replyTo, post.time.value_or(world.now()));
}

std::optional<SpacePost> findSpacePost(const Call& call, Id id) {
  const auto row =
      call.db.first("SELECT space_id, user_id, reply_to FROM space_posts WHERE id = ?", id);
  if (!row || areEstranged(call, call.uid(), row->integer("user_id"))) return std::nullopt;
  return SpacePost{.id = id,
                   .space = row->integer("space_id"),
                   .author = row->integer("user_id"),
                   .replyTo = row->integer("reply_to")};
}

std::vector<Id> spacePosts(const Call& call, Id sid, const PostRange& range) {
  return call.db.integers(
      "SELECT id FROM space_posts WHERE space_id = ? AND id > ? AND id < ?"
      " AND user_id NOT IN (SELECT other_id FROM estranged WHERE user_id = ?)"
      " ORDER BY id DESC LIMIT ?",
      sid, range.after, range.before, call.uid(), range.count);
}

Json spacePostsJson(const Call& call, const std::vector<Id>& ids) {
  Json records = Json::array();
  for (const Id id : ids) {
    Json record = spacePostJson(call, id);
    const Id replyTo = call.db.integer("SELECT reply_to FROM space_posts WHERE id = ?", id);
    if (findSpacePost(call, replyTo)) record["reply_tweet"] = spacePostJson(call, replyTo);
    records.push_back(std::move(record));
  }
  return records;
}

std::int64_t postCount(const World& world, Id sid) {
  return world.db.integer("SELECT count(*) FROM space_posts WHERE space_id = ?", sid);
}

Id newestPost(const World& world, Id sid) {
  return world.db.integer("SELECT coalesce(max(id), 0) FROM space_posts WHERE space_id = ?", sid);
}

void markRead(const World& world, Id sid, Id uid) {
  world.db.run(
      "UPDATE space_members SET read_id = ?1 WHERE space_id = ?2 AND user_id = ?3 AND read_id < ?1",
      newestPost(world, sid), sid, uid);
}

std::int64_t unreadGroupPosts(const World& world, Id uid, std::optional<Id> sid) {
  return world.db.integer(
      "SELECT count(*) FROM space_members m JOIN spaces s ON s.id = m.space_id"
      " JOIN space_posts p ON p.space_id = s.id AND p.id > m.read_id"
      " WHERE m.user_id = ?1 AND s.id = coalesce(?2, s.id) AND s.kind IN (?3, ?4)"
      " AND p.user_id != ?1 AND p.user_id NOT IN (SELECT other_id FROM estranged WHERE user_id = "
      "?1)",
      uid, sid, SpaceKind::group, SpaceKind::direct);
}

}  // namespace server
