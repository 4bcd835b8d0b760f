#include "server/model/notices.h"

#include <algorithm>
#include <stdexcept>

#include "server/model/relations.h"
#include "server/model/users.h"

namespace server {
namespace {

// The banner's text is the actor's name followed by `ja` or `en`, with the title for "{}".
struct Kind {
  std::string_view type;
  std::string_view page;
  std::string_view ja;
  std::string_view en;
  // Can be undone and done again, which is no news.
  bool once = false;
  // Not worth keeping in the drawer.
  bool bannerOnly = false;
};

constexpr Kind kKinds[] = {
    {"follow", "userpageCreate", "さんにフォローされました", " followed you", true},
    {"timeline_favorite", "singleComment", "さんがあなたの投稿に「いいね！」しました",
     " liked your post", true},
    {"timeline_revoice", "singleComment", "さんがあなたの投稿をリボイスしました",
     " revoiced your post", true},
    {"timeline_reply", "singleComment", "さんがあなたの投稿に返信しました",
     " replied to your post"},
    {"timeline_comment", "singleComment", "さんがあなたの投稿にコメントしました",
     " commented on your post"},
    {"timeline_comment_reply", "singleComment", "さんがあなたのコメントに返信しました",
     " replied to your comment"},
    {.type = "login",
     .page = "userpageCreate",
     .ja = "さんがログインしました",
     .en = " logged in",
     .bannerOnly = true},
    {"message", "closespace", "さんからメッセージが届きました", " sent you a message"},
    {"closespace_invite", "closespace", "さんが「{}」に招待しました", " invited you to \"{}\""},
    {"closespace_post", "closespace", "さんが「{}」に投稿しました", " posted in \"{}\""},
    {"closespace_reply", "closespace", "さんが「{}」で返信しました", " replied to you in \"{}\""},
    {"openspace_reply", "openspace", "さんが「{}」で返信しました", " replied to you in \"{}\""},
    {"openspace_create", "openspace", "さんが「{}」を作りました", " opened \"{}\""},
    {"knock", "openspace", "さんが「{}」にあなたを呼んでいます", " is calling you into \"{}\""},
    {"favorite_openspace", "openspace", "さんが「{}」に「いいね！」しました", " liked \"{}\"",
     true},
    {"favorite_openspacetweet", "openspace", "さんが「{}」であなたの投稿に「いいね！」しました",
     " liked your post in \"{}\"", true},
};

const Kind& kindOf(const std::string& type) {
  const auto* kind = std::ranges::find(kKinds, type, &Kind::type);
  if (kind == std::end(kKinds)) throw std::logic_error("unknown notice type " + type);
  return *kind;
}

bool wasTold(Database& db, const Notice& notice) {
  return db.exists(
      "SELECT 1 FROM notices WHERE user_id = ? AND actor_id = ? AND type = ? AND target = ?",
      notice.to, notice.from, notice.type, notice.target);
}

}  // namespace

void notify(const World& world, const Notice& notice) {
  const Kind& kind = kindOf(notice.type);
  if (notice.to == notice.from || areEstranged(world, notice.to, notice.from)) return;
  if (kind.once && wasTold(world.db, notice)) return;

  if (!kind.bannerOnly) {
    world.db.run(
        "INSERT INTO notices (user_id, actor_id, type, target, title, comment, created_at)"
        " VALUES (?, ?, ?, ?, ?, ?, ?)",
        notice.to, notice.from, notice.type, notice.target, notice.title, notice.comment,
        world.now());
  }

  const std::string deed(requireUser(world, notice.to).language == "en" ? kind.en : kind.ja);
  const Id status = notice.type == "follow" ? notice.from : notice.target;
  world.db.run(
      "INSERT INTO events (user_id, actor_id, message, url, created_at) VALUES (?, ?, ?, ?, ?)",
      notice.to, notice.from,
      requireUser(world, notice.from).username + replaceAll(deed, "{}", notice.title),
      notice.link.empty() ? deepLink(kind.page, status) : notice.link, world.now());
}

bool gathersUsers(const std::string& type) { return kindOf(type).once; }

std::string deepLink(std::string_view page, Id status) {
  return "voxiro://open?page=" + std::string(page) + "&status=" + std::to_string(status);
}

}  // namespace server
