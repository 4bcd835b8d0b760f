// Calling one's followers into an open space: who can be called, and the call itself, which each
// of them gets as a notice. A user may call only so many people in a day.
#include "server/endpoints/groups.h"
#include "server/endpoints/wings.h"
#include "server/model/notices.h"
#include "server/model/users.h"
#include "server/util/text.h"

namespace server {
namespace {

constexpr std::int64_t kCandidatesPerPage = 20;
constexpr std::int64_t kKnocksPerDay = 10;
constexpr std::size_t kMessageLength = 15;
constexpr Time kDay = 24 * 60 * 60;

constexpr char kKnockSchema[] = R"sql(
CREATE TABLE IF NOT EXISTS knocks (
  id INTEGER PRIMARY KEY,
  user_id INTEGER NOT NULL REFERENCES users,
  target_id INTEGER NOT NULL REFERENCES users,
  space_id INTEGER NOT NULL,
  created_at INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS knocks_by_user ON knocks (user_id, created_at);
)sql";

// How many more users the caller may call today.
std::int64_t allowance(const Call& call) {
  const auto used =
      call.db.integers("SELECT count(*) FROM knocks WHERE user_id = ? AND created_at > ?",
                       call.uid(), call.now() - kDay);
  return std::max<std::int64_t>(0, kKnocksPerDay - (used.empty() ? 0 : used.front()));
}

std::vector<Id> followers(const Call& call) {
  return call.db.integers(
      "SELECT user_id FROM follows WHERE target_id = ?"
      " AND user_id NOT IN (SELECT other_id FROM estranged WHERE user_id = ?1)"
      " ORDER BY user_id",
      call.uid());
}

Json candidates(Call& call) {
  const std::int64_t page = std::max<std::int64_t>(1, call.optionalInteger("page").value_or(1));
  const std::vector<Id> all = followers(call);
  const auto first = std::min<std::int64_t>(std::ssize(all), (page - 1) * kCandidatesPerPage);
  const auto last = std::min<std::int64_t>(std::ssize(all), first + kCandidatesPerPage);
  return {{"users", userRowsJson(call, std::vector<Id>(all.begin() + first, all.begin() + last))},
          {"next_page", last < std::ssize(all) ? page + 1 : 0},
          {"limit_of_day", allowance(call)}};
}

Json knock(Call& call) {
  const auto space = findAccessibleSpace(call, Wing::open, call.integer("sid"));
  if (!space || space->endedAt) throw Failure("space not found");
  const Json users = Json::parse(urlDecode(call.bytes("users")), nullptr, false);
  if (!users.is_array()) throw Failure("invalid users");
  const std::vector<Id> mine = followers(call);
  std::vector<Id> targets;
  for (const Json& user : users) {
    if (!user.is_number_integer()) throw Failure("invalid users");
    const Id uid = user.get<Id>();
    if (std::ranges::find(mine, uid) == mine.end()) throw Failure("not a follower");
    if (std::ranges::find(targets, uid) == targets.end()) targets.push_back(uid);
  }
  if (targets.empty()) throw Failure("not_selected");
  if (std::ssize(targets) > allowance(call)) throw Failure("over_the_limit");
  const std::string message = call.freeText("message", kMessageLength);
  if (trim(message).empty()) throw Failure("missing message");
  for (const Id uid : targets) {
    call.db.run("INSERT INTO knocks (user_id, target_id, space_id, created_at) VALUES (?, ?, ?, ?)",
                call.uid(), uid, space->id, call.now());
    notify(call, {.to = uid,
                  .from = call.uid(),
                  .type = "knock",
                  .target = space->id,
                  .title = space->title,
                  .comment = message});
  }
  return {{"result", "success"}, {"limit_of_day", allowance(call)}};
}

}  // namespace

void addKnock(Api& api) {
  api.schema(kKnockSchema);
  api.post("/knock/get_knock_users.php", candidates);
  api.post("/knock/knock.php", knock);
}

}  // namespace server
