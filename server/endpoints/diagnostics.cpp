// The maintenance check, and the analytics and error reports that the app sends.
#include "server/endpoints/groups.h"
#include "server/model/sessions.h"

namespace server {
namespace {

constexpr std::size_t kMaxBatchLength = 20'000;
constexpr std::size_t kMaxCodeLength = 32;
constexpr int kKeptReports = 10'000;

constexpr char kSchema[] = R"sql(
CREATE TABLE IF NOT EXISTS diagnostics (
  id INTEGER PRIMARY KEY,
  kind TEXT NOT NULL,
  user_id INTEGER REFERENCES users,
  data TEXT NOT NULL,
  created_at INTEGER NOT NULL);
)sql";

// Reports also come before anybody has signed in, and just after a logout. One whose token does
// not hold is kept without a user, since "invalid token" would block the app.
std::optional<Id> sender(Call& call) {
  try {
    authenticate(call, Access::user);
    return call.uid();
  } catch (const Failure&) {
    return std::nullopt;
  }
}

Json record(Call& call, const char* kind, const std::string& data) {
  const Id id = call.db.insert(
      "INSERT INTO diagnostics (kind, user_id, data, created_at) VALUES (?, ?, ?, ?)", kind,
      sender(call), data, call.now());
  call.db.run("DELETE FROM diagnostics WHERE id <= ?", id - kKeptReports);
  return {};
}

Api::Endpoint batchOf(const char* kind) {
  return [kind](Call& call) {
    const std::string data = call.freeText("data", kMaxBatchLength);
    if (!Json::accept(data)) throw Failure("invalid data");
    return record(call, kind, data);
  };
}

Json reportError(Call& call) { return record(call, "error", call.text("code", kMaxCodeLength)); }

// A server that answers is not under maintenance.
Json maintenance(Call&) { return {{"maintenance", false}, {"data", Json::array()}}; }

}  // namespace

void addDiagnostics(Api& api) {
  api.schema(kSchema);
  api.get("/maintenance.json", maintenance);
  api.post("/error/init.php", reportError, Access::open);
  api.post("/event/post.php", batchOf("events"), Access::open);
  api.post("/event/post_event.php", batchOf("screens"), Access::open);
  api.post("/event/post_listen_data.php", batchOf("listens"));
}

}  // namespace server
