// An open space and the users in it, as the server describes them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/ids.h"
#include "contracts/profile_record.h"
#include "platform/json.h"

namespace vx::openspace {

// What a user in a room is doing. `other` is whatever else the server may send.
enum class Presence { other, wait, recording, posted, leave };

// The name on the wire.
std::string_view presenceName(Presence status);
Presence readPresence(std::string_view name);

// One user present in a room, of an open space or of a group.
struct PresenceRecord {
  UserId uid;  // may be none in a list cell's record
  Presence status = Presence::other;
  std::string login_date;
  std::string userimage_url;
  std::string badge_url;
  std::string username;

  // Skips whatever is not an object.
  static std::vector<PresenceRecord> readList(const Json& json);
};

// A user who was sent out of a room: an element of `reject_users`.
struct RejectedUser {
  UserId uid;
  std::string user_name;
  std::string alias;
  std::string userimage_url;

  static std::vector<RejectedUser> readList(const Json& json);
};

// A space's `type`. The number becomes part of file names, so only a whole one counts.
std::optional<int> readStyle(const Json& json);

// The lists of spaces send only some of these.
struct OpenSpaceRecord {
  static constexpr int kOwnPicture = 0;

  SpaceId sid;
  std::string title;
  std::optional<int> type;  // a background style, or kOwnPicture for `bgi` and `index_bgi`
  std::string bgi;
  std::string index_bgi;
  std::string bgm;
  std::string detail;
  std::string link;

  // The owner.
  UserId user_id;
  std::string user_name;
  std::string user_alias;
  std::string user_image;
  std::optional<SubIcon> sub_icon;
  std::vector<SubIcon> sub_icons;
  bool following = false;

  int permission = 0;
  int unable_to_post = 0;
  std::vector<PresenceRecord> users;
  bool is_notification = false;
  bool is_favorite = false;
  bool is_deleted = false;
  std::string pastlog_date;
  std::string create_date;

  int login_count = 0;
  int pv_count = 0;
  int comment_count = 0;
  int favorite_count = 0;

  // Nothing unless `json` is an object.
  static std::optional<OpenSpaceRecord> read(const Json& json);
};

}  // namespace vx::openspace
