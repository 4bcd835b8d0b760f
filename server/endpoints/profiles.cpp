// Other users' profiles, changes to the own one, light mode and login alerts.
#include "server/endpoints/groups.h"
#include "server/model/notices.h"
#include "server/model/posts.h"
#include "server/model/relations.h"
#include "server/model/uploads.h"
#include "server/model/users.h"

namespace server {
namespace {

constexpr std::size_t kMaxProfileLength = 500;
constexpr int kStripPictures = 3;
// The app reloads its profile now and then, which is no new login.
constexpr Time kLoginAlertPause = 30 * 60;

constexpr char kSchema[] = R"sql(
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

Json update(Call& call) {
  const User user = requireUser(call, call.uid());
  call.db.run("UPDATE users SET username = ?, profile = ?, icon = ?, header = ? WHERE id = ?",
              call.optionalText("username") ? readUsername(call) : user.username,
              call.has("profile") ? call.freeText("profile", kMaxProfileLength) : user.profile,
              chosenPicture(call, "userimage_url", user.icon),
              chosenPicture(call, "userbackground_url", user.header), user.id);
  return {};
}

Json setLightMode(Call& call) {
  call.db.run(call.integer("mode") != 0 ? "INSERT OR IGNORE INTO light_mode_users VALUES (?)"
                                        : "DELETE FROM light_mode_users WHERE user_id = ?",
              call.uid());
  return {};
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

void addProfiles(Api& api) {
  api.schema(kSchema);
  api.hooks.profile.push_back(addLightMode);
  api.hooks.sessionStart.push_back(sendLoginAlerts);
  api.post("/users/show.php", show);
  api.post("/users/update_profile.php", update);
  api.post("/users/set_light_mode.php", setLightMode);
  api.post("/users/set_login_push.php", setLoginAlert);
  api.post("/users/remove_login_push.php", removeLoginAlert);
}

}  // namespace server
