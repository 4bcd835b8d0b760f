#include "server/model/posts.h"

#include "server/model/flip_books.h"
#include "server/model/notices.h"
#include "server/model/relations.h"
#include "server/model/samples.h"
#include "server/model/users.h"

namespace server {
namespace {

Json tagsJson(const World& world, Id mid) {
  Json tags = Json::array();
  for (const Row& tag :
       world.db.query("SELECT title FROM post_tags WHERE post_id = ? ORDER BY id", mid)) {
    tags.push_back(
        {{"message_id", mid}, {"title", forReader(world, tag.text("title"))}, {"event", false}});
  }
  return tags;
}

}  // namespace

Id createPost(const World& world, const NewPost& post) {
  const PostContent& content = post.content;
  const Id mid = world.db.insert(
      "INSERT INTO posts (user_id, type, status, sub_status, duration, comment, reply_to,"
      " created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
      post.author, content.type, content.status, content.subStatus, content.duration,
      content.comment, post.replyTo, post.time.value_or(world.now()));
  for (const std::string& tag : content.tags) {
    world.db.run("INSERT INTO post_tags (post_id, title) VALUES (?, ?)", mid, tag);
  }
  if (!content.additionalStatus.empty()) {
    world.db.run("INSERT INTO video_voices (post_id, voice) VALUES (?, ?)", mid,
                 content.additionalStatus);
  }
  return mid;
}

Id addRevoice(const World& world, Id uid, Id mid) {
  world.db.run("INSERT OR IGNORE INTO posts (user_id, source_id, created_at) VALUES (?, ?, ?)", uid,
               mid, world.now());
  return world.db.integer("SELECT id FROM posts WHERE user_id = ? AND source_id = ?", uid, mid);
}

Post requirePost(const Call& call, Id mid) {
  const auto post = call.db.first(
      "SELECT id, user_id FROM posts"
      " WHERE id = (SELECT coalesce(source_id, id) FROM posts WHERE id = ?)",
      mid);
  if (!post || areEstranged(call, call.uid(), post->integer("user_id"))) {
    throw Failure("post not found");
  }
  return {.id = post->integer("id"), .author = post->integer("user_id")};
}

Json postJson(const Call& call, Id row) {
  const Row post = call.db
                       .first(R"sql(
      SELECT post.*, entry.user_id AS entry_user,
        (SELECT count(*) FROM likes WHERE post_id = post.id) AS likes,
        (SELECT count(*) FROM likes WHERE post_id = post.id AND user_id = ?2) AS liked,
        (SELECT count(*) FROM posts WHERE source_id = post.id) AS revoices,
        (SELECT count(*) FROM posts WHERE source_id = post.id AND user_id = ?2) AS revoiced,
        (SELECT count(*) FROM text_replies WHERE post_id = post.id
           AND user_id NOT IN (SELECT other_id FROM estranged WHERE user_id = ?2)) AS replies
      FROM posts entry JOIN posts post ON post.id = coalesce(entry.source_id, entry.id)
      WHERE entry.id = ?1)sql",
                              row, call.uid())
                       .value();
  const Id mid = post.integer("id");

  Json record = postContentJson(call, post);
  addDubbing(call, record, post);
  record.update({
      {"mid", mid},
      {"original_mid", row},
      {"reply_to", std::to_string(post.integer("reply_to"))},
      {"link", postLink(call, mid)},
      {"tags", tagsJson(call, mid)},
      {"favorite_count", post.integer("likes")},
      {"favorited", post.flag("liked")},
      {"revoice_count", post.integer("revoices")},
      {"revoiced", post.flag("revoiced")},
      {"reply_count", post.integer("replies")},
  });
  if (row != mid) {
    const User revoicer = requireUser(call, post.integer("entry_user"));
    record["revoiced_user_id"] = revoicer.id;
    record["revoiced_user_name"] = revoicer.username;
  }
  return record;
}

Json postsJson(const Call& call, const std::vector<Id>& rows) {
  Json records = Json::array();
  for (const Id row : rows) records.push_back(postJson(call, row));
  return records;
}

std::vector<Id> picturePosts(const World& world, Id uid, int count, std::optional<Id> before) {
  return world.db.integers(
      "SELECT id FROM posts WHERE user_id = ?1 AND type IN (?2, ?3) AND (?4 IS NULL OR id < ?4)"
      " ORDER BY id DESC LIMIT ?5",
      uid, PostType::picture, PostType::pictureWithVoice, before, count);
}

std::vector<Id> popularPosts(const World& world, Id viewer, int count) {
  return world.db.integers(R"sql(
      SELECT id FROM posts
      WHERE source_id IS NULL AND user_id NOT IN (SELECT other_id FROM estranged WHERE user_id = ?)
      ORDER BY (SELECT count(*) FROM likes WHERE post_id = posts.id) DESC, id DESC LIMIT ?)sql",
                           viewer, count);
}

std::string postLink(const Call& call, Id mid) {
  return call.url("/share/voice.php?mid=" + std::to_string(mid) + "&language=" + call.language());
}

}  // namespace server
