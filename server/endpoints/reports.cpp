// Reports of users, posts and spaces, kept for whoever runs the server.
#include <algorithm>
#include <array>

#include "server/endpoints/groups.h"
#include "server/model/users.h"

namespace server {
namespace {

constexpr std::size_t kMaxMessageLength = 500;
constexpr std::array kTypes = {"user", "timeline_tweet", "openspace_tweet", "openspace",
                               "closespace"};

// `type_id` references nothing: a report outlives the thing reported.
constexpr char kSchema[] = R"sql(
CREATE TABLE IF NOT EXISTS reports (
  user_id INTEGER NOT NULL REFERENCES users,
  type TEXT NOT NULL,
  type_id INTEGER NOT NULL,
  spam_uid INTEGER NOT NULL REFERENCES users,
  message TEXT NOT NULL,
  created_at INTEGER NOT NULL,
  PRIMARY KEY (user_id, type, type_id));
)sql";

Json report(Call& call) {
  const std::string type = call.text("type");
  if (std::ranges::count(kTypes, type) == 0) throw Failure("invalid type");
  const int added =
      call.db.run("INSERT OR IGNORE INTO reports VALUES (?, ?, ?, ?, ?, ?)", call.uid(), type,
                  call.integer("type_id"), requireUser(call, call.integer("spam_uid")).id,
                  call.optionalFreeText("message", kMaxMessageLength).value_or(""), call.now());
  if (added == 0) throw Failure("already reported");
  return {};
}

}  // namespace

void addReports(Api& api) {
  api.schema(kSchema);
  api.post("/spam/report.php", report);
}

}  // namespace server
