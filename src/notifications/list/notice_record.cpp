#include "notifications/list/notice_record.h"

#include <cmath>

namespace vx::notifications {
namespace {

// Paging ids may come with a fraction.
std::optional<std::int64_t> integerPart(const Json& json) {
  if (const auto whole = json.integer()) return whole;
  const auto number = json.number();
  return number ? Json(std::trunc(*number)).integer() : std::nullopt;
}

NoticeRecord readNotice(const Json& json, std::int64_t id) {
  NoticeRecord notice{.id = id,
                      .type = json["type"].textOr(),
                      .is_readed = json["is_readed"].truthy(),
                      .title = json["data"]["title"].text(),
                      .comment = json["comment"].text(),
                      .detail = json["detail"].textOr(),
                      .date = json["date"].textOr(),
                      .user_id = json["user_id"].id<UserId>(),
                      .user_name = json["user_name"].textOr(),
                      .following = json["following"].boolean()};
  for (const Json& user : json["users"].items()) {
    if (!user.isObject()) continue;
    notice.users.push_back({.user_id = user["user_id"].id<UserId>(),
                            .user_name = user["user_name"].textOr(),
                            .user_image = user["user_image"].textOr(),
                            .sub_icon = SubIcon::read(user["sub_icon"])});
  }
  return notice;
}

}  // namespace

NoticePage NoticePage::read(const Json& json) {
  NoticePage page{.max_id = integerPart(json["max_id"]).value_or(0),
                  .since_id = integerPart(json["since_id"]),
                  .last_id = integerPart(json["last_id"]).value_or(0)};
  for (const Json& item : json["notifications"].items()) {
    if (const auto id = integerPart(item["id"]))
      page.notifications.push_back(readNotice(item, *id));
  }
  return page;
}

}  // namespace vx::notifications
