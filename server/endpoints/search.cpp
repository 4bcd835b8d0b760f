// Finding users, tags and past spaces by a word, the hot users, and the recommended tags. A word
// matches a part of a name, an alias, a tag or a title, in either script and regardless of case;
// the English of the sample world is searched too.
#include <algorithm>

#include "server/endpoints/groups.h"
#include "server/model/relations.h"
#include "server/model/samples.h"
#include "server/model/users.h"
#include "server/spaces/space_records.h"
#include "server/spaces/spaces.h"

namespace server {
namespace {

constexpr int kUsersPerPage = 20;
constexpr int kTagsPerPage = 30;
constexpr int kHotUsers = 20;
constexpr int kTagsPerCategory = 12;
constexpr std::size_t kMaxWordLength = 100;

// ?1 is the word; a text matches when the word is a part of it or, for the sample world's texts
// (`%2` holds), of its English.
constexpr char kMatches[] =
    "(instr(lower(%1), lower(?1)) OR (%2 AND EXISTS (SELECT 1 FROM sample_texts st"
    " WHERE st.ja = %1 AND instr(lower(st.en), lower(?1)))))";

std::string matches(std::string_view column, std::string_view mayBeSample = "1") {
  std::string sql = kMatches;
  for (std::size_t at; (at = sql.find("%1")) != std::string::npos;) sql.replace(at, 2, column);
  sql.replace(sql.find("%2"), 2, mayBeSample);
  return sql;
}

std::string wordOf(const Call& call) {
  return trim(call.optionalFreeText("word", kMaxWordLength).value_or(""));
}

Json searchUsers(Call& call) {
  const std::string word = wordOf(call);
  const auto after = call.optionalInteger("cursor").value_or(0);
  if (word.empty()) return {{"users", Json::array()}};
  std::vector<Id> uids = call.db.integers(
      "SELECT id FROM users u WHERE id > ?2 AND (" + matches("u.username", "u.is_sample") + " OR " +
          matches("u.alias", "u.is_sample") +
          ") AND id NOT IN (SELECT other_id FROM estranged WHERE user_id = ?3)"
          " ORDER BY id LIMIT ?4",
      word, after, call.uid(), kUsersPerPage + 1);
  const bool more = std::ssize(uids) > kUsersPerPage;
  if (more) uids.pop_back();
  Json users = userRowsJson(call, uids);
  for (Json& user : users) user["name"] = user["username"];
  Json reply = {{"users", users}};
  if (more) reply["cursor"] = uids.back();
  return reply;
}

Json searchTags(Call& call) {
  const std::string word = wordOf(call);
  const auto page = std::max<std::int64_t>(call.optionalInteger("page").value_or(1), 1);
  Json tags = Json::array();
  if (word.empty()) return {{"tags", tags}, {"next_page", 0}};
  const auto rows =
      call.db.query("SELECT title FROM post_tags WHERE " + matches("title") +
                        " GROUP BY title ORDER BY count(*) DESC, max(id) DESC LIMIT ?2 OFFSET ?3",
                    word, kTagsPerPage + 1, (page - 1) * kTagsPerPage);
  for (std::size_t i = 0; i < rows.size() && std::cmp_less(i, kTagsPerPage); ++i) {
    tags.push_back({{"tag", forReader(call, rows[i].text("title"))}});
  }
  return {{"tags", tags}, {"next_page", std::ssize(rows) > kTagsPerPage ? page + 1 : 0}};
}

// Open spaces that have ended. "login" puts the most visited first, "new" the latest.
// One user's ended spaces, the last ended first: their lists of ended spaces.
Json endedSpacesOf(Call& call, Id owner) {
  return spacePageJson(call,
                       call.db.integers("SELECT id FROM spaces WHERE owner_id = ? AND kind = ?"
                                        " AND ended_at IS NOT NULL"
                                        " ORDER BY ended_at DESC, id DESC",
                                        owner, SpaceKind::open));
}

Json pastSpaces(Call& call) {
  if (const auto owner = call.optionalInteger("target_uid")) return endedSpacesOf(call, *owner);
  const std::string word = wordOf(call);
  const bool newest = call.optionalText("sort").value_or("login") == "new";
  std::vector<Id> sids = call.db.integers(
      "SELECT s.id FROM spaces s WHERE kind = ?2 AND ended_at IS NOT NULL AND " +
          matches("s.title") +
          " AND owner_id NOT IN (SELECT other_id FROM estranged WHERE user_id = ?3) ORDER BY " +
          (newest ? std::string("s.ended_at DESC, s.id DESC")
                  : std::string("s.views DESC, s.id DESC")),
      word, SpaceKind::open, call.uid());
  if (const auto count = call.optionalInteger("count"); count && *count > 0) {
    sids.resize(std::min<std::size_t>(sids.size(), static_cast<std::size_t>(*count)));
  }
  return spacePageJson(call, sids);
}

// The users with the most followers, the caller left out.
Json hotUsers(Call& call) {
  const std::vector<Id> uids = call.db.integers(
      "SELECT u.id FROM users u WHERE u.id != ?1"
      " AND u.id NOT IN (SELECT other_id FROM estranged WHERE user_id = ?1)"
      " ORDER BY (SELECT count(*) FROM follows f WHERE f.target_id = u.id) DESC, u.id LIMIT ?2",
      call.uid(), kHotUsers);
  Json list = Json::array();
  for (Json& row : userRowsJson(call, uids)) {
    row["is_followed"] = row["following"];
    list.push_back(std::move(row));
  }
  return list;
}

struct Category {
  Localized title;
  std::array<int, 3> color;
  const char* order;
};

// The tags in fashion, and the newest, each category in a colour of its own.
Json recommendedTags(Call& call) {
  const Category categories[] = {
      {{"人気のタグ", "Popular tags"}, {152, 210, 77}, "count(*) DESC, max(id) DESC"},
      {{"新着のタグ", "New tags"}, {94, 170, 230}, "max(id) DESC"},
  };
  Json reply = Json::array();
  for (const Category& category : categories) {
    Json data = Json::array();
    for (const Row& row : call.db.query(std::string("SELECT title FROM post_tags GROUP BY title "
                                                    "ORDER BY ") +
                                            category.order + " LIMIT ?",
                                        kTagsPerCategory)) {
      data.push_back(forReader(call, row.text("title")));
    }
    reply.push_back(
        {{"title", category.title.in(call.language())}, {"color", category.color}, {"data", data}});
  }
  return reply;
}

}  // namespace

void addSearch(Api& api) {
  api.post("/users/search.php", searchUsers);
  api.post("/messagetag/tag_search.php", searchTags);
  api.post("/openspace/past_spaces.php", pastSpaces);
  api.post("/friendships/get_hot_list.php", hotUsers);
  api.post("/messagetag/recommend.php", recommendedTags);
}

}  // namespace server
