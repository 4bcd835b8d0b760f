#include "groupspace/group_space_record.h"

namespace vx::groupspace {

std::optional<GroupSpaceRecord> GroupSpaceRecord::read(const Json& json) {
  const auto sid = json["sid"].id<SpaceId>();
  if (!sid) return std::nullopt;
  const bool isGroup = json["is_message"].exists() && !json["is_message"].truthy();
  return GroupSpaceRecord{
      .sid = sid,
      .title = json["title"].textOr(),
      .detail = json["detail"].textOr(),
      .type = openspace::readStyle(json["type"]),
      .style_name = json["style_name"].textOr(),
      .bgi = json["bgi"].textOr(),
      .index_bgi = json["index_bgi"].textOr(),
      .icon = json["icon"].textOr(),
      .bgm = json["bgm"].textOr(),
      .is_message = json["is_message"].truthy(),
      .is_notification = json["is_notification"].truthy(),
      .users = openspace::PresenceRecord::readList(json["users"]),
      .comment_count = json["comment_count"].intOr(),
      .user_id = json["user_id"].id<UserId>(),
      .user_name = json["user_name"].textOr(),
      .user_alias = json["user_alias"].textOr(),
      .user_image = json["user_image"].textOr(),
      .following = json["following"].truthy(),
      .member_count = isGroup ? std::optional(json["member_count"].intOr()) : std::nullopt,
      .unread_num =
          json["unread_num"].exists() ? std::optional(json["unread_num"].intOr()) : std::nullopt,
      .update_date = json["update_date"].textOr()};
}

}  // namespace vx::groupspace
