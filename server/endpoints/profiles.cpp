// Other users' profiles, changes to the own one, light mode and login alerts.
#include <thread>

#include "server/endpoints/groups.h"
#include "server/model/notices.h"
#include "server/model/posts.h"
#include "server/model/relations.h"
#include "server/model/uploads.h"
#include "server/model/users.h"

namespace server {
namespace {

// What the app's profile editor allows. Longer texts that are stored already may be sent back.
constexpr std::size_t kMaxEditedUsername = 20;
constexpr std::size_t kMaxProfileLength = 160;
constexpr int kStripPictures = 3;
// The app reloads its profile now and then, which is no new login.
constexpr Time kLoginAlertPause = 30 * 60;

constexpr char kSchema[] = R"sql(
CREATE TABLE IF NOT EXISTS badges (
  user_id INTEGER PRIMARY KEY REFERENCES users,
  path TEXT NOT NULL);

CREATE TABLE IF NOT EXISTS light_mode_users (user_id INTEGER PRIMARY KEY REFERENCES users);

CREATE TABLE IF NOT EXISTS login_alerts (
  target_id INTEGER NOT NULL REFERENCES users,
  user_id INTEGER NOT NULL REFERENCES users,
  told_at INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (target_id, user_id));
)sql";

Json show(Call& call) {
  const Id uid = call.integer("uid");
  Json profile = profileJson(call, uid);
  profile["push"] = call.db.exists("SELECT 1 FROM login_alerts WHERE target_id = ? AND user_id = ?",
                                   uid, call.uid());
  profile["pictures"] = areEstranged(call, call.uid(), uid)
                            ? Json::array()
                            : postsJson(call, picturePosts(call, uid, kStripPictures));
  profile["sub_icons_underpage"] = Json::array();
  return {{"profile", profile}};
}

// The picture that the field names: the present one, or an upload of the caller's.
std::string chosenPicture(const Call& call, const char* field, const std::string& present) {
  const auto url = call.optionalText(field);
  if (!url || MediaStore::pathIn(*url) == present) return present;
  return ownUpload(call, field, MediaKind::picture).path;
}

std::optional<std::string> storedBadge(const Call& call, Id uid) {
  const auto row = call.db.first("SELECT path FROM badges WHERE user_id = ?", uid);
  if (!row) return std::nullopt;
  return row->text("path");
}

// A text that the user changed must keep to the editor's limit.
std::string editedText(const std::string& given, const std::string& stored, std::size_t limit,
                       const char* field) {
  if (given != stored && utf8Length(given).value_or(limit + 1) > limit) {
    throw Failure(std::string(field) + " too long");
  }
  return given;
}

Json update(Call& call, ProfileFault fault) {
  misbehave(call, fault);
  const User user = requireUser(call, call.uid());
  const std::string username =
      call.optionalText("username")
          ? editedText(readUsername(call), user.username, kMaxEditedUsername, "username")
          : user.username;
  const std::string profile =
      call.has("profile")
          ? editedText(call.freeText("profile"), user.profile, kMaxProfileLength, "profile")
          : user.profile;
  call.db.run("UPDATE users SET username = ?, profile = ?, icon = ?, header = ? WHERE id = ?",
              username, profile, chosenPicture(call, "userimage_url", user.icon),
              chosenPicture(call, "userbackground_url", user.header), user.id);
  if (call.optionalText("badge_url")) {
    call.db.run("INSERT OR REPLACE INTO badges VALUES (?, ?)", user.id,
                chosenPicture(call, "badge_url", storedBadge(call, user.id).value_or("")));
  }
  return {};
}

Json setLightMode(Call& call) {
  call.db.run(call.integer("mode") != 0 ? "INSERT OR IGNORE INTO light_mode_users VALUES (?)"
                                        : "DELETE FROM light_mode_users WHERE user_id = ?",
              call.uid());
  return {};
}

void addBadge(const Call& call, Id uid, Json& profile) {
  if (const auto badge = storedBadge(call, uid)) profile["badge_url"] = call.url(*badge);
}

void addLightMode(const Call& call, Id uid, Json& profile) {
  if (uid != call.uid()) return;
  profile["light_mode"] =
      call.db.integer("SELECT count(*) FROM light_mode_users WHERE user_id = ?", uid);
}

Json setLoginAlert(Call& call) {
  const Id target = requireUser(call, call.integer("target_uid")).id;
  if (areEstranged(call, call.uid(), target)) throw Failure("blocked");
  call.db.run("INSERT OR IGNORE INTO login_alerts (target_id, user_id) VALUES (?, ?)", target,
              call.uid());
  return {};
}

Json removeLoginAlert(Call& call) {
  call.db.run("DELETE FROM login_alerts WHERE target_id = ? AND user_id = ?",
              call.integer("target_uid"), call.uid());
  return {};
}

void sendLoginAlerts(const Call& call, Json& /*reply*/) {
  for (const Id watcher :
       call.db.integers("UPDATE login_alerts SET told_at = ? WHERE target_id = ? AND told_at <= ?"
                        " RETURNING user_id",
                        call.now(), call.uid(), call.now() - kLoginAlertPause)) {
    notify(call, {.to = watcher, .from = call.uid(), .type = "login", .target = call.uid()});
  }
}

}  // namespace

void misbehave(Call& call, ProfileFault fault) {
  if (fault == ProfileFault::fail) throw Failure("refused for a test");
  if (fault != ProfileFault::late) return;
  call.unlocked([] {
    std::this_thread::sleep_for(kLateAnswer);
    return 0;
  });
}

void addProfiles(Api& api, ProfileFault fault) {
  api.schema(kSchema);
  api.hooks.profile.push_back(addBadge);
  api.hooks.profile.push_back(addLightMode);
  api.hooks.sessionStart.push_back(sendLoginAlerts);
  api.post("/users/show.php", show);
  api.post("/users/update_profile.php", [fault](Call& call) { return update(call, fault); });
  api.post("/users/set_light_mode.php", setLightMode);
  api.post("/users/set_login_push.php", setLoginAlert);
  api.post("/users/remove_login_push.php", removeLoginAlert);
}

}  // namespace server
