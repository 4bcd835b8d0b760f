// The held poll behind the in-app banner, and the notices of the drawer.
#include "server/endpoints/groups.h"
#include "server/model/notices.h"
#include "server/model/relations.h"
#include "server/model/users.h"
#include "server/spaces/space_posts.h"
#include "server/util/crypto.h"

namespace server {
namespace {

constexpr std::chrono::seconds kHold{3};
// Whoever comes back after a while finds the news in the drawer, not in a long parade of banners.
constexpr Time kEventLifetime = 10 * 60;
constexpr std::size_t kHashBytes = 8;
constexpr int kPageSize = 20;
constexpr int kNoLimit = -1;

constexpr char kOwnAndUnblocked[] =
    " WHERE user_id = ?1 AND actor_id NOT IN (SELECT other_id FROM estranged WHERE user_id = ?1)";

// The link of the group space on the caller's screen, whose posts need no banner.
std::string groupOnScreen(const Call& call) {
  if (call.optionalText("place") != "closeSpaceTweet") return "";
  const auto sid = parseInteger(call.optionalText("status").value_or(""));
  return sid ? deepLink("closespace", *sid) : "";
}

// Oldest first. Each event is handed out once.
Json takeEvents(const Call& call) {
  Json events = Json::array();
  for (const Row& event :
       call.db.query(std::string("SELECT * FROM events") + kOwnAndUnblocked +
                         " AND created_at > ?2 AND url != ?3 ORDER BY id",
                     call.uid(), call.now() - kEventLifetime, groupOnScreen(call))) {
    events.push_back(
        {{"message", event.text("message")},
         {"date", formatDate(event.integer("created_at"))},
         {"userimage_url", call.url(requireUser(call, event.integer("actor_id")).icon)},
         {"url", event.text("url")}});
  }
  call.db.run("DELETE FROM events WHERE user_id = ?", call.uid());
  return events;
}

Json poll(Call& call) {
  call.holdUntil(
      kHold, [&] { return call.db.exists("SELECT 1 FROM events WHERE user_id = ?", call.uid()); });
  return {{"hash", randomHex(kHashBytes)},
          {"events", takeEvents(call)},
          {"closespace_unread", unreadGroupPosts(call, call.uid())}};
}

Json faceJson(const Call& call, const User& user) {
  return {{"user_id", user.id}, {"user_name", user.username}, {"user_image", call.url(user.icon)}};
}

// Without its `users`.
Json noticeJson(const Call& call, const Row& notice, const User& actor) {
  Json data = Json::object();
  if (const auto title = notice.text("title"); !title.empty()) data["title"] = title;
  return {{"id", notice.integer("id")},
          {"type", notice.text("type")},
          {"is_readed", notice.integer("is_read")},
          {"data", data},
          {"comment", notice.text("comment")},
          {"detail", notice.integer("target")},
          {"date", formatDate(notice.integer("created_at"))},
          {"user_id", actor.id},
          {"user_name", actor.username},
          {"following", isFollowing(call, call.uid(), actor.id)}};
}

bool sharesCell(const Row& one, const Row& other) {
  return gathersUsers(one.text("type")) && one.text("type") == other.text("type") &&
         one.integer("target") == other.integer("target") &&
         one.flag("is_read") == other.flag("is_read");
}

// A run of likes of one post, or of follows, becomes one record with several faces.
Json noticesJson(const Call& call, const std::vector<Row>& notices) {
  Json records = Json::array();
  const Row* previous = nullptr;
  for (const Row& notice : notices) {
    const User actor = requireUser(call, notice.integer("actor_id"));
    if (!previous || !sharesCell(*previous, notice)) {
      records.push_back(noticeJson(call, notice, actor));
    }
    records.back()["users"].push_back(faceJson(call, actor));
    previous = &notice;
  }
  return records;
}

Json privateNotices(Call& call) {
  const Id since = call.optionalInteger("since_id").value_or(0);
  const Id before = call.optionalInteger("last_id").value_or(0);
  // The app never asks for a gap below a refresh, so a refresh brings all that is new.
  const auto notices = call.db.query(std::string("SELECT * FROM notices") + kOwnAndUnblocked +
                                         " AND id > ?2 AND (?3 = 0 OR id < ?3)"
                                         " ORDER BY id DESC LIMIT ?4",
                                     call.uid(), since, before, since > 0 ? kNoLimit : kPageSize);
  const Id newest = call.db.integer("SELECT max(id) FROM notices WHERE user_id = ?", call.uid());
  return {{"notifications", noticesJson(call, notices)},
          {"max_id", newest},
          {"since_id", newest},
          {"last_id", notices.empty() ? before : notices.back().integer("id")}};
}

Json markNoticesRead(Call& call) {
  call.db.run("UPDATE notices SET is_read = 1 WHERE user_id = ? AND id BETWEEN ? AND ?", call.uid(),
              call.integer("last_id"), call.integer("max_id"));
  return {};
}

}  // namespace

void addNotifications(Api& api) {
  api.post("/notification/get_app_notification.php", poll);
  api.post("/notification/get_private_notifications.php", privateNotices);
  api.post("/notification/show_notify_page.php", markNoticesRead);
}

}  // namespace server
