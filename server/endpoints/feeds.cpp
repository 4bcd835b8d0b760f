// The lists of timeline posts: home, a user's own, a user's pictures, and the popular pictures.
#include <algorithm>
#include <limits>

#include "server/endpoints/groups.h"
#include "server/model/posts.h"
#include "server/model/relations.h"
#include "server/model/rewards.h"
#include "server/model/users.h"

namespace server {
namespace {

constexpr int kPageSize = 20;
constexpr int kPopularPosts = 100;
constexpr Id kAboveAll = std::numeric_limits<Id>::max();

// The rows that show a post which the viewer (?1) may see.
constexpr char kVisibleRows[] = R"sql(
    SELECT id FROM posts entry
    WHERE NOT EXISTS (
      SELECT 1 FROM posts source JOIN estranged ON other_id = source.user_id
      WHERE source.id = entry.source_id AND estranged.user_id = ?1))sql";

// ?2 is a JSON list of further posts.
constexpr char kOnHome[] = R"sql(
    AND (user_id = ?1 OR user_id IN (SELECT target_id FROM follows WHERE user_id = ?1)
         OR id IN (SELECT value FROM json_each(?2))))sql";

Json homeTimeline(Call& call) {
  const Id uid = call.uid();
  const bool followsNobody =
      !call.db.exists("SELECT 1 FROM follows WHERE user_id = ? LIMIT 1", uid);
  const std::string popular =
      Json(followsNobody ? popularPosts(call, uid, kPopularPosts) : std::vector<Id>()).dump();
  const auto older = call.optionalInteger("max_id");
  const auto newer = call.optionalInteger("since_id");

  // Of more than a page of newer posts the oldest go first, so that the reader is left no gap.
  const std::string home = std::string(kVisibleRows) + kOnHome;
  std::vector<Id> rows = newer
                             ? call.db.integers(home + " AND id > ?3 ORDER BY id LIMIT ?4", uid,
                                                popular, *newer, kPageSize)
                             : call.db.integers(home + " AND id < ?3 ORDER BY id DESC LIMIT ?4",
                                                uid, popular, older.value_or(kAboveAll), kPageSize);
  std::ranges::sort(rows, std::greater());

  Json reply = {{"tweets", postsJson(call, rows)},
                {"max_id", rows.empty() ? older.value_or(0) : rows.back()},
                {"since_id", rows.empty() ? newer.value_or(0) : rows.front()}};
  if (!older && !newer) offerReward(call, reply["tweets"]);
  if (followsNobody) reply["popup"] = true;
  return reply;
}

// On a user's lists `since_id` asks for older posts.
struct UserPage {
  explicit UserPage(const Call& call)
      : user(requireUser(call, call.integer("target_uid")).id),
        before(call.optionalInteger("since_id").value_or(kAboveAll)),
        count(std::clamp<Id>(call.optionalInteger("count").value_or(kPageSize), 1, kPageSize)) {
    if (areEstranged(call, call.uid(), user)) before = 0;
  }

  Id user;
  Id before;
  int count;
};

Json userTimeline(Call& call) {
  const UserPage page(call);
  std::vector<Id> rows = call.db.integers(
      std::string(kVisibleRows) + " AND user_id = ?2 AND id < ?3 ORDER BY id DESC LIMIT ?4",
      call.uid(), page.user, page.before, page.count + 1);
  Json reply;
  if (std::ssize(rows) > page.count) {
    rows.pop_back();
    reply["since_id"] = rows.back();
  }
  if (!rows.empty()) reply["max_id"] = rows.front();
  reply["tweets"] = postsJson(call, rows);
  return reply;
}

// The app goes on from the last picture, and would take a `since_id` equal to it for the end.
Json pictures(Call& call) {
  const UserPage page(call);
  return {{"tweets", postsJson(call, picturePosts(call, page.user, page.count, page.before))}};
}

// A bare list. `bgi` is each post's picture, whichever key its type keeps that in.
Json illustrations(Call& call) {
  Json list = Json::array();
  for (Json& post : postsJson(call, popularPosts(call, call.uid(), kPopularPosts))) {
    const auto type = static_cast<PostType>(post["type"].get<int>());
    if (type != PostType::picture && type != PostType::pictureWithVoice) continue;
    post["bgi"] = post[type == PostType::picture ? "status" : "sub_status"];
    list.push_back(std::move(post));
  }
  return list;
}

// The posts that carry one tag, newest first; a sample tag is found by its English too. `last_id`
// pages older ones in; a page that brings nothing answers the same `since_id` again, which tells
// the app that the end has come.
Json tagTimeline(Call& call) {
  const std::string tag = trim(call.text("tag", kMaxTagLength));
  const auto last = call.optionalInteger("last_id").value_or(0);
  const std::vector<Id> rows = call.db.integers(
      "SELECT id FROM posts WHERE source_id IS NULL AND reply_to IS NULL AND id < ?1"
      " AND id IN (SELECT post_id FROM post_tags WHERE title = ?2"
      "   OR title IN (SELECT ja FROM sample_texts WHERE en = ?2))"
      " AND user_id NOT IN (SELECT other_id FROM estranged WHERE user_id = ?3)"
      " ORDER BY id DESC LIMIT ?4",
      last > 0 ? last : kAboveAll, tag, call.uid(), kPageSize);
  const auto newest = call.db.integer(
      "SELECT max(post_id) FROM post_tags WHERE title = ?1"
      " OR title IN (SELECT ja FROM sample_texts WHERE en = ?1)",
      tag);
  return {{"messages", postsJson(call, rows)},
          {"max_id", newest},
          {"since_id", rows.empty() ? last : rows.back()}};
}

}  // namespace

void addFeeds(Api& api) {
  api.post("/timeline/home_timeline.php", homeTimeline);
  api.post("/timeline/user_timeline.php", userTimeline);
  api.post("/timeline/get_pictures.php", pictures);
  api.post("/timeline/get_illust.php", illustrations);
  api.post("/timeline/tag_search.php", tagTimeline);
}

}  // namespace server
