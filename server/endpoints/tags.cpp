// Tags added to a post afterwards, and the tags in fashion.
#include "server/endpoints/groups.h"
#include "server/model/posts.h"
#include "server/model/samples.h"

namespace server {
namespace {

constexpr int kTrendTags = 12;
// A trend is judged from this many of the latest taggings.
constexpr int kTrendWindow = 1000;

// Anybody who can see a post may tag it.
Json addTag(Call& call) {
  const Post post = requirePost(call, call.integer("mid"));
  const std::string tag = trim(call.text("tag", kMaxTagLength));
  // A comma would make two tags of it when it is picked for another post.
  if (tag.empty() || tag.find_first_of(",\r\n\t") != tag.npos) throw Failure("invalid string");
  call.db.run("INSERT OR IGNORE INTO post_tags (post_id, title) VALUES (?, ?)", post.id, tag);
  const auto count = call.db.integer("SELECT count(*) FROM post_tags WHERE post_id = ?", post.id);
  if (std::cmp_greater(count, kMaxTagsPerPost)) throw Failure("too many tags");
  return {{"tag", tag}};
}

Json trendTags(Call& call) {
  Json tags = Json::array();
  for (const Row& row :
       call.db.query("SELECT title AS tag FROM (SELECT * FROM post_tags ORDER BY id DESC LIMIT ?)"
                     " GROUP BY title ORDER BY count(*) DESC, max(id) DESC LIMIT ?",
                     kTrendWindow, kTrendTags)) {
    tags.push_back({{"tag", forReader(call, row.text("tag"))}});
  }
  return {{"tags", tags}};
}

}  // namespace

void addTags(Api& api) {
  api.post("/messagetag/update.php", addTag);
  api.post("/messagetag/get_trend_tags.php", trendTags);
}

}  // namespace server
