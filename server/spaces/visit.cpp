#include "server/spaces/visit.h"

#include "server/spaces/space_posts.h"

namespace server {
namespace {

constexpr Time kStragglerWindow = 2;

}  // namespace

void Visit::ensureRow() {
  world_.db.run(
      "INSERT OR IGNORE INTO visits (space_id, user_id, entered_at, present_until, sent_id,"
      " settled_id) VALUES (?1, ?2, ?3, 0, ?4, ?4)",
      sid_, uid_, world_.now(), newestPost(world_, sid_));
}

void Visit::begin() {
  ensureRow();
  // While the user is present, another screen may be polling that did not get this page.
  if (!isPresent()) {
    world_.db.run(
        "UPDATE visits SET sent_id = ?1, settled_id = ?1, status = 'wait'"
        " WHERE space_id = ?2 AND user_id = ?3",
        newestPost(world_, sid_), sid_, uid_);
  }
  world_.db.run(
      "UPDATE visits SET ticket = ticket + 1, shown = '', straggler_until = 0"
      " WHERE space_id = ? AND user_id = ?",
      sid_, uid_);
}

void Visit::stayUntil(Time time) {
  ensureRow();
  if (!isPresent()) {
    world_.db.run("UPDATE visits SET entered_at = ?, shown = '' WHERE space_id = ? AND user_id = ?",
                  world_.now(), sid_, uid_);
  }
  world_.db.run("UPDATE visits SET present_until = ? WHERE space_id = ? AND user_id = ?", time,
                sid_, uid_);
}

void Visit::setStatus(const std::string& status) {
  world_.db.run("UPDATE visits SET status = ? WHERE space_id = ? AND user_id = ?", status, sid_,
                uid_);
}

void Visit::leave() {
  world_.db.run(
      "UPDATE visits SET present_until = min(present_until, ?), straggler_until = ?,"
      " status = 'wait', ticket = ticket + 1 WHERE space_id = ? AND user_id = ?",
      world_.now(), world_.now() + kStragglerWindow, sid_, uid_);
}

bool Visit::isPresent() const {
  return world_.db.exists(
      "SELECT 1 FROM visits WHERE space_id = ? AND user_id = ? AND present_until > ?", sid_, uid_,
      world_.now());
}

std::optional<Visit::Ticket> Visit::startPoll() {
  // The app has one poll out at a time, so there is one straggler at most.
  const int stragglers = world_.db.run(
      "UPDATE visits SET straggler_until = 0"
      " WHERE space_id = ? AND user_id = ? AND straggler_until > ?",
      sid_, uid_, world_.now());
  if (stragglers > 0) return std::nullopt;

  stayUntil(world_.now() + kPresenceTimeout);
  return world_.db.integer(
      "UPDATE visits SET ticket = ticket + 1 WHERE space_id = ? AND user_id = ? RETURNING ticket",
      sid_, uid_);
}

bool Visit::isCurrent(Ticket ticket) const {
  return world_.db.exists("SELECT 1 FROM visits WHERE space_id = ? AND user_id = ? AND ticket = ?",
                          sid_, uid_, ticket);
}

bool Visit::hasNews(const std::string& room) const {
  return world_.db.exists(
      "SELECT 1 FROM visits WHERE space_id = ? AND user_id = ? AND (shown != ? OR sent_id < ?)",
      sid_, uid_, room, newestPost(world_, sid_));
}

Id Visit::deliver(const std::string& room) {
  const Id settled = world_.db.integer(
      "SELECT settled_id FROM visits WHERE space_id = ? AND user_id = ?", sid_, uid_);
  world_.db.run(
      "UPDATE visits SET settled_id = sent_id, sent_id = max(sent_id, ?), shown = ?"
      " WHERE space_id = ? AND user_id = ?",
      newestPost(world_, sid_), room, sid_, uid_);
  return settled;
}

Json presenceJson(const Call& call, const Space& space) {
  Json users = Json::array();
  for (const Row& row : call.db.query(
           "SELECT u.id, u.username, u.icon, coalesce(b.path, '') AS badge, v.status, v.entered_at,"
           " v.present_until > ?1 AS present FROM visits v JOIN users u ON u.id = v.user_id"
           " LEFT JOIN badges b ON b.user_id = u.id"
           " WHERE v.space_id = ?2 AND (v.present_until > ?1 OR (?3 AND v.present_until > 0))"
           " ORDER BY present DESC, v.entered_at, u.id",
           call.now(), space.id, space.wing() == Wing::closed)) {
    Json user = {{"uid", row.integer("id")},
                 {"username", row.text("username")},
                 {"userimage_url", call.url(row.text("icon"))},
                 {"status", row.flag("present") ? row.text("status") : "leave"},
                 {"login_date", formatDate(row.integer("entered_at"))}};
    // The badge that the user chose in the profile editor.
    if (!row.text("badge").empty()) user["badge_url"] = call.url(row.text("badge"));
    users.push_back(std::move(user));
  }
  return users;
}

}  // namespace server
