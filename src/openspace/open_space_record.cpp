#include "openspace/open_space_record.h"

namespace vx::openspace {

Presence readPresence(std::string_view name) {
  using enum Presence;
  for (const Presence status : {wait, recording, posted, leave}) {
    if (name == presenceName(status)) return status;
  }
  return other;
}

std::optional<int> readStyle(const Json& json) {
  const int style = json.intOr();
  return json.integer() == style ? std::optional(style) : std::nullopt;
}

std::string_view presenceName(Presence status) {
  switch (status) {
    case Presence::wait:
      return "wait";
    case Presence::recording:
      return "recording";
    case Presence::posted:
      return "posted";
    case Presence::leave:
      return "leave";
    case Presence::other:
      break;
  }
  return "";
}

std::vector<PresenceRecord> PresenceRecord::readList(const Json& json) {
  std::vector<PresenceRecord> users;
  for (const Json& user : json.items()) {
    if (!user.isObject()) continue;
    users.push_back({.uid = user["uid"].id<UserId>(),
                     .status = readPresence(user["status"].textOr()),
                     .login_date = user["login_date"].textOr(),
                     // A group's own poll names it `userimage`.
                     .userimage_url = user["userimage_url"].textOr(user["userimage"].textOr()),
                     .badge_url = user["badge_url"].textOr(),
                     .username = user["username"].textOr()});
  }
  return users;
}

std::vector<RejectedUser> RejectedUser::readList(const Json& json) {
  std::vector<RejectedUser> users;
  for (const Json& user : json.items()) {
    if (!user.isObject()) continue;
    users.push_back({.uid = user["uid"].id<UserId>(),
                     .user_name = user["user_name"].textOr(),
                     .alias = user["alias"].textOr(),
                     .userimage_url = user["userimage_url"].textOr()});
  }
  return users;
}

std::optional<OpenSpaceRecord> OpenSpaceRecord::read(const Json& json) {
  if (!json.isObject()) return std::nullopt;
  return OpenSpaceRecord{.sid = json["sid"].id<SpaceId>(),
                         .title = json["title"].textOr(),
                         .type = readStyle(json["type"]),
                         .bgi = json["bgi"].textOr(),
                         .index_bgi = json["index_bgi"].textOr(),
                         .bgm = json["bgm"].textOr(),
                         .detail = json["detail"].textOr(),
                         .link = json["link"].textOr(),
                         .user_id = json["user_id"].id<UserId>(),
                         .user_name = json["user_name"].textOr(),
                         .user_alias = json["user_alias"].textOr(),
                         .user_image = json["user_image"].textOr(),
                         .sub_icon = SubIcon::read(json["sub_icon"]),
                         .sub_icons = SubIcon::readList(json["sub_icons"]),
                         .following = json["following"].truthy(),
                         .permission = json["permission"].intOr(),
                         .unable_to_post = json["unable_to_post"].intOr(),
                         .users = PresenceRecord::readList(json["users"]),
                         .is_notification = json["is_notification"].truthy(),
                         .is_favorite = json["is_favorite"].truthy(),
                         .is_deleted = json["is_deleted"].intOr() == 1,
                         .pastlog_date = json["pastlog_date"].textOr(),
                         .create_date = json["create_date"].textOr(),
                         .login_count = json["login_count"].intOr(),
                         .pv_count = json["pv_count"].intOr(),
                         .comment_count = json["comment_count"].intOr(),
                         .favorite_count = json["favorite_count"].intOr()};
}

}  // namespace vx::openspace
