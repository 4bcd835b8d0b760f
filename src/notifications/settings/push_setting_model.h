// The user's choice of push notifications: 22 flags, kept on the server and, as its last answer,
// in the user's "pushSetting.txt".
#pragma once

#include <array>
#include <optional>
#include <string>

#include "contracts/app.h"

namespace vx::notifications {

struct PushFlag {
  const char* key;
  bool byDefault;
  bool sent;  // two flags are kept as they are and never sent
};

inline constexpr std::array<PushFlag, 22> kPushFlags{{
    {"notification", true, true},
    {"late_night", false, true},
    {"timeline", true, true},
    {"timeline_favorite", true, true},
    {"timeline_revoice", true, true},
    {"timeline_comment", true, true},
    {"timeline_comment_reply", true, true},
    {"timeline_reply", true, true},
    {"openspace", true, true},
    {"openspace_favorite", true, true},
    {"openspace_reply", true, true},
    {"openspace_create", true, true},
    {"openspace_tag", true, false},
    {"closespace", true, true},
    {"closespace_favorite", true, false},
    {"closespace_reply", true, true},
    {"closespace_invite", true, true},
    {"closespace_tweet", true, true},
    {"closespace_message", true, true},
    {"other", true, true},
    {"official_message", true, true},
    {"follow", true, true},
}};

// Each flag is "1" or "0" on the wire; another value counts as off, and a missing one takes the
// flag's default.
struct PushSettingRecord {
  std::array<std::string, kPushFlags.size()> values;

  static PushSettingRecord read(const Json& json);
  bool on(std::string_view key) const;
  void toggle(std::string_view key);
};

// App-lived, so that the save made when the page is left still lands in the file.
class PushSettingModel {
 public:
  explicit PushSettingModel(App& app) : app_(app) {}

  // The flags of the file; nothing when it is missing or does not decode.
  std::optional<PushSettingRecord> readFile() const;
  // Asks the server. `onLoaded` gets its answer, or nothing when none came that can be used.
  void fetch(Lifetime owner, std::function<void(std::optional<PushSettingRecord>)> onLoaded);
  void save(const PushSettingRecord& settings);

 private:
  // Only an answer to a request newer than the one that wrote the file may write it again.
  bool take(int request, const std::string& response);

  App& app_;
  int sent_ = 0;
  int written_ = 0;
};

}  // namespace vx::notifications
