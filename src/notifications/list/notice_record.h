// A private notice, such as a follow, a like or an invitation, and the pages that they come in.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "contracts/profile_record.h"

namespace vx::notifications {

struct NoticeRecord {
  struct User {
    UserId user_id;
    std::string user_name;
    std::string user_image;
    std::optional<SubIcon> sub_icon;
  };

  std::int64_t id = 0;  // grows with time
  std::string type;
  bool is_readed = false;
  std::vector<User> users;
  std::optional<std::string> title;  // of the space that it concerns
  std::optional<std::string> comment;
  std::string detail;  // the id of a post or a space; the whole text of an "official" notice
  std::string date;

  // Whom the follow button is for.
  UserId user_id;
  std::string user_name;
  std::optional<bool> following;
};

struct NoticePage {
  std::vector<NoticeRecord> notifications;  // newest first
  std::int64_t max_id = 0;
  std::optional<std::int64_t> since_id;
  std::int64_t last_id = 0;

  // Skips whatever is not a notice with an id.
  static NoticePage read(const Json& json);
};

}  // namespace vx::notifications
