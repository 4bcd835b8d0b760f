// A group space, as the server describes it. A direct message is a group of two.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "openspace/open_space_record.h"

namespace vx::groupspace {

struct GroupSpaceRecord {
  static constexpr int kOwnPicture = 0;

  SpaceId sid;
  std::string title;
  std::string detail;
  std::optional<int> type;  // a background style, or kOwnPicture for `bgi` and `index_bgi`
  std::string style_name;
  std::string bgi;
  std::string index_bgi;
  std::string icon;
  std::string bgm;
  bool is_message = false;
  bool is_notification = false;
  std::vector<openspace::PresenceRecord> users;  // those present; in a list, the members' faces
  int comment_count = 0;

  // The owner.
  UserId user_id;
  std::string user_name;
  std::string user_alias;
  std::string user_image;
  bool following = false;

  // Only in the lists of groups.
  std::optional<int> member_count;  // of what is known not to be a direct message
  std::optional<int> unread_num;    // none: no badge
  std::string update_date;

  // Nothing without a `sid`, as in a failure reply.
  static std::optional<GroupSpaceRecord> read(const Json& json);
};

}  // namespace vx::groupspace
