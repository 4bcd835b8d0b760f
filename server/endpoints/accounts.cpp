// Signing up and in, passwords, interests and the own profile.
#include <array>

#include "server/endpoints/groups.h"
#include "server/model/sessions.h"
#include "server/model/users.h"
#include "server/util/crypto.h"

namespace server {
namespace {

constexpr std::size_t kMinPasswordLength = 6;
constexpr std::size_t kMaxPasswordLength = 128;
constexpr int kAddedRecTime = 30'000;      // ms
constexpr int kLongestRecLimit = 300'000;  // ms
constexpr std::array kCategories = {"conversation",  "book",   "creative",
                                    "entertainment", "music",  "hobby",
                                    "economics",     "sports", "love"};

constexpr char kSchema[] = R"sql(
CREATE TABLE IF NOT EXISTS interests (
  user_id INTEGER NOT NULL REFERENCES users,
  category TEXT NOT NULL,
  PRIMARY KEY (user_id, category));
)sql";

Json sessionReply(const Call& call, const std::string& token) {
  Json reply = {
      {"profile", profileJson(call, call.uid())},
      {"suspension", call.db.integer("SELECT suspension FROM users WHERE id = ?", call.uid())}};
  reply["profile"]["token"] = token;
  for (const auto& hook : call.hooks.sessionStart) hook(call, reply);
  return reply;
}

Json startSession(Call& call, Id uid) {
  call.signIn(uid);
  return sessionReply(call, openSession(call, uid));
}

Json create(Call& call) {
  const std::string username = readUsername(call);
  return startSession(call, createUser(call, {.username = username, .language = call.language()}));
}

Json login(Call& call) {
  std::string alias = trim(call.text("alias"));
  if (alias.starts_with('@')) alias.erase(0, 1);
  const std::string password = call.text("password", kMaxPasswordLength);
  const auto user = call.db.first("SELECT id, password_hash FROM users WHERE alias = ?", alias);
  const std::string hash = user ? user->text("password_hash") : "";
  if (!call.unlocked([&] { return passwordMatches(password, hash); })) {
    throw Failure("wrong alias or password");
  }
  return startSession(call, user->integer("id"));
}

Json customerInfo(Call& call) { return sessionReply(call, call.text("token")); }

Json checkPassword(Call& call) {
  return {
      {"registered",
       call.db.exists("SELECT 1 FROM users WHERE id = ? AND password_hash NOTNULL", call.uid())},
      {"alias", requireUser(call, call.uid()).alias}};
}

Json registerPassword(Call& call) {
  const std::string password = call.text("password", kMaxPasswordLength);
  if (utf8Length(password) < kMinPasswordLength) throw Failure("password too short");
  const std::string hash = call.unlocked([&] { return hashPassword(password); });
  if (call.db.run("UPDATE users SET password_hash = ? WHERE id = ? AND password_hash IS NULL", hash,
                  call.uid()) == 0) {
    throw Failure("already registered");
  }
  return {};
}

Json getCategories(Call& call) {
  Json chosen;
  for (const char* category : kCategories) {
    chosen[category] = call.db.integer(
        "SELECT count(*) FROM interests WHERE user_id = ? AND category = ?", call.uid(), category);
  }
  return {{"category", chosen}};
}

Json setCategories(Call& call) {
  call.db.run("DELETE FROM interests WHERE user_id = ?", call.uid());
  for (const char* category : kCategories) {
    if (call.flag(category))
      call.db.run("INSERT INTO interests VALUES (?, ?)", call.uid(), category);
  }
  return {};
}

Json micData(Call& call) {
  return {{"rec_limit", call.db.integer("SELECT rec_limit FROM users WHERE id = ?", call.uid())}};
}

// The debug builds' extra recording time: so much more with each call, up to a ceiling.
Json addMicTime(Call& call) {
  call.db.run("UPDATE users SET rec_limit = MIN(rec_limit + ?, MAX(rec_limit, ?)) WHERE id = ?",
              kAddedRecTime, kLongestRecLimit, call.uid());
  return micData(call);
}

}  // namespace

void addAccounts(Api& api) {
  api.schema(kSchema);
  api.post("/account/create.php", create, Access::open);
  api.post("/account/login.php", login, Access::open);
  api.post("/account/check_pass.php", checkPassword);
  api.post("/account/register_pass.php", registerPassword);
  api.post("/account/get_category.php", getCategories);
  api.post("/account/set_category.php", setCategories);
  api.post("/account/update_category.php", setCategories);
  api.post("/users/customer_info.php", customerInfo);
  api.post("/users/get_mic_data.php", micData);
  api.post("/mic/add_time.php", addMicTime);
}

}  // namespace server
