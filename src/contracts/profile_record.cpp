#include "contracts/profile_record.h"

#include <cmath>

namespace vx {
namespace {

std::optional<int> readCount(const Json& json) {
  return json.number() ? std::optional(json.intOr()) : std::nullopt;
}

// A profile says 0 or 1, rounded down; anything else leaves the relation unknown.
std::optional<bool> readFollowing(const Json& following) {
  if (const auto flag = following.boolean()) return flag;
  const auto number = following.number();
  if (!number) return std::nullopt;
  const double whole = std::floor(*number);
  if (whole != 0 && whole != 1) return std::nullopt;
  return whole == 1;
}

}  // namespace

std::optional<SubIcon> SubIcon::read(const Json& json) {
  if (json["image"].textOr().empty()) return std::nullopt;
  return SubIcon{.image = json["image"].textOr(),
                 .scale = json["scale"].numberOr(1),
                 .x = json["x"].numberOr(),
                 .y = json["y"].numberOr(),
                 .notBackground = json["notBackground"].truthy()};
}

std::vector<SubIcon> SubIcon::readList(const Json& json) {
  std::vector<SubIcon> icons;
  for (const Json& item : json.items()) {
    if (const auto icon = read(item)) icons.push_back(*icon);
  }
  return icons;
}

std::optional<ProfileRecord> ProfileRecord::read(const Json& json) {
  if (!json.isObject()) return std::nullopt;
  return ProfileRecord{.uid = json["uid"].id<UserId>(),
                       .username = json["username"].textOr(),
                       .alias = json["alias"].textOr(),
                       .profile = json["profile"].textOr(),
                       .userimage_url = json["userimage_url"].textOr(),
                       .userbackground_url = json["userbackground_url"].textOr(),
                       .badge_url = json["badge_url"].textOr(),
                       .tweets_count = readCount(json["tweets_count"]),
                       .follow_count = readCount(json["follow_count"]),
                       .followers_count = readCount(json["followers_count"]),
                       .following = readFollowing(json["following"]),
                       .push = json["push"].boolean().value_or(false),
                       .sub_icon = SubIcon::read(json["sub_icon"]),
                       .sub_icons = SubIcon::readList(json["sub_icons"]),
                       .sub_icons_underpage = SubIcon::readList(json["sub_icons_underpage"]),
                       .pictures = PostRecord::readList(json["pictures"])};
}

}  // namespace vx
