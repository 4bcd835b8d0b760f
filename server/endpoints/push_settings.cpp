// Which push notifications a user wants: 22 flags, each "1" or "0".
#include "server/endpoints/groups.h"

namespace server {
namespace {

struct Flag {
  const char* name;
  const char* byDefault;
  bool settable;  // two are kept for older apps, and the app never sends them
};

constexpr Flag kFlags[] = {
    {"notification", "1", true},
    {"late_night", "0", true},
    {"timeline", "1", true},
    {"timeline_favorite", "1", true},
    {"timeline_revoice", "1", true},
    {"timeline_comment", "1", true},
    {"timeline_comment_reply", "1", true},
    {"timeline_reply", "1", true},
    {"openspace", "1", true},
    {"openspace_favorite", "1", true},
    {"openspace_reply", "1", true},
    {"openspace_create", "1", true},
    {"openspace_tag", "1", false},
    {"closespace", "1", true},
    {"closespace_favorite", "1", false},
    {"closespace_reply", "1", true},
    {"closespace_invite", "1", true},
    {"closespace_tweet", "1", true},
    {"closespace_message", "1", true},
    {"other", "1", true},
    {"official_message", "1", true},
    {"follow", "1", true},
};

constexpr char kSchema[] = R"sql(
CREATE TABLE IF NOT EXISTS push_devices (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  user_id INTEGER NOT NULL REFERENCES users,
  platform TEXT NOT NULL);

CREATE TABLE IF NOT EXISTS push_settings (
  user_id INTEGER NOT NULL REFERENCES users,
  flag TEXT NOT NULL,
  value TEXT NOT NULL,
  PRIMARY KEY (user_id, flag));
)sql";

Json settingsOf(const Call& call) {
  Json settings = Json::object();
  for (const Flag& flag : kFlags) {
    const auto row = call.db.first("SELECT value FROM push_settings WHERE user_id = ? AND flag = ?",
                                   call.uid(), std::string(flag.name));
    settings[flag.name] = row ? row->text("value") : flag.byDefault;
  }
  return settings;
}

Json get(Call& call) { return settingsOf(call); }

// A flag that is not sent keeps its value.
Json set(Call& call) {
  for (const Flag& flag : kFlags) {
    if (!flag.settable || !call.has(flag.name)) continue;
    const std::string value = call.text(flag.name);
    if (value != "0" && value != "1") throw Failure("invalid " + std::string(flag.name));
    call.db.run("INSERT OR REPLACE INTO push_settings VALUES (?, ?, ?)", call.uid(),
                std::string(flag.name), value);
  }
  return settingsOf(call);
}

// A device of the caller's that the push service reaches, and the tags that it should carry.
Json registerDevice(Call& call) {
  const auto known = call.optionalInteger("id");
  Id device = 0;
  if (known && call.db.exists("SELECT 1 FROM push_devices WHERE id = ? AND user_id = ?", *known,
                              call.uid())) {
    device = *known;
  } else {
    device = call.db.insert("INSERT INTO push_devices (user_id, platform) VALUES (?, ?)",
                            call.uid(), call.optionalText("platform").value_or(""));
  }
  return {{"id", device},
          {"tags", {{"uid", std::to_string(call.uid())}, {"language", call.language()}}}};
}

}  // namespace

void addPushSettings(Api& api) {
  api.schema(kSchema);
  api.post("/push/get_setting.php", get);
  api.post("/push/setting.php", set);
  api.post("/notification/init.php", registerDevice);
}

}  // namespace server
