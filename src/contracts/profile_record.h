// A user as the server describes them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "contracts/ids.h"
#include "contracts/post_record.h"
#include "platform/json.h"

namespace vx {

// A small picture laid over a user's icon or avatar.
struct SubIcon {
  std::string image;
  double scale = 1;
  double x = 0;
  double y = 0;
  bool notBackground = false;

  static std::optional<SubIcon> read(const Json& json);
  static std::vector<SubIcon> readList(const Json& json);
};

struct ProfileRecord {
  UserId uid;
  std::string username;
  std::string alias;
  std::string profile;
  std::string userimage_url;
  std::string userbackground_url;
  std::string badge_url;
  std::optional<int> tweets_count;
  std::optional<int> follow_count;
  std::optional<int> followers_count;
  std::optional<bool> following;
  bool push = false;
  std::optional<SubIcon> sub_icon;
  std::vector<SubIcon> sub_icons;
  std::vector<SubIcon> sub_icons_underpage;
  std::vector<PostPtr> pictures;

  // Nothing unless `json` is an object.
  static std::optional<ProfileRecord> read(const Json& json);
};

}  // namespace vx
