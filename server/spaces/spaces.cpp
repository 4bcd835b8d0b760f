#include "server/spaces/spaces.h"

#include <algorithm>

#include "server/model/notices.h"
#include "server/model/samples.h"
#include "server/model/users.h"

namespace server {

Space createSpace(const World& world, Space space) {
  if (space.createdAt == 0) space.createdAt = world.now();
  space.id = world.db.insert(
      "INSERT INTO spaces (kind, owner_id, peer_id, title, detail, style, background,"
      " cell_background, icon, permission, created_at, deadline)"
      " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
      space.kind, space.owner, space.peer, space.title, space.detail, space.style, space.background,
      space.cellBackground, space.icon, space.permission, space.createdAt, space.deadline);
  if (space.kind != SpaceKind::open) addMember(world, space.id, space.owner);
  setMark(world, space.id, space.owner, Mark::notifications, true);
  return space;
}

void endSpace(const World& world, Id sid, std::optional<Time> at) {
  world.db.run("UPDATE spaces SET ended_at = ? WHERE id = ? AND ended_at IS NULL",
               at.value_or(world.now()), sid);
}

void updateSpace(const World& world, const Space& space) {
  world.db.run(
      "UPDATE spaces SET title = ?, detail = ?, style = ?, background = ?, cell_background = ?,"
      " icon = ? WHERE id = ?",
      space.title, space.detail, space.style, space.background, space.cellBackground, space.icon,
      space.id);
}

std::optional<Space> findSpace(const World& world, Id sid) {
  const auto row = world.db.first("SELECT * FROM spaces WHERE id = ?", sid);
  if (!row) return std::nullopt;
  const auto optional = [&](std::string_view column) {
    return row->isNull(column) ? std::nullopt : std::optional(row->integer(column));
  };
  Space space{.id = sid,
              .kind = static_cast<SpaceKind>(row->integer("kind")),
              .owner = row->integer("owner_id"),
              .peer = optional("peer_id"),
              .title = forReader(world, row->text("title")),
              .detail = forReader(world, row->text("detail")),
              .style = row->integer("style"),
              .background = row->text("background"),
              .cellBackground = row->text("cell_background"),
              .icon = row->text("icon"),
              .views = row->integer("views"),
              .permission = static_cast<Permission>(row->integer("permission")),
              .createdAt = row->integer("created_at"),
              .deadline = optional("deadline"),
              .endedAt = optional("ended_at")};
  // The app's clock still shows 00:00 during the deadline's own second.
  if (!space.endedAt && space.deadline && world.now() > *space.deadline) {
    space.endedAt = space.deadline;
  }
  return space;
}

std::optional<Space> findAccessibleSpace(const Call& call, Wing wing, Id sid) {
  auto space = findSpace(call, sid);
  if (!space || space->wing() != wing) return std::nullopt;
  if (space->kind != SpaceKind::open && !isMember(call, sid, call.uid())) return std::nullopt;
  return space;
}

std::string spaceLink(const Call& call, const Space& space) {
  if (space.kind != SpaceKind::open)
    return deepLink(space.wing() == Wing::open ? "openspace" : "closespace", space.id);
  return call.url("/share/space.php?sid=" + std::to_string(space.id) +
                  "&language=" + call.language());
}

Space requireSpace(const Call& call, Wing wing) {
  auto space = findAccessibleSpace(call, wing, call.integer("sid"));
  if (!space) throw Failure("space not found");
  return std::move(*space);
}

std::vector<Id> findLiveSpaces(const Call& call, const std::string& word) {
  return call.db.integers(
      "SELECT s.id FROM spaces s JOIN users owner ON owner.id = s.owner_id"
      " WHERE kind = ? AND ended_at IS NULL AND instr(lower(title || ' ' || detail), lower(?))"
      " AND owner_id NOT IN (SELECT other_id FROM estranged WHERE user_id = ?)"
      " ORDER BY owner.is_sample,"
      " (SELECT count(*) FROM visits WHERE space_id = s.id AND present_until > ?) DESC,"
      " s.id DESC",
      SpaceKind::open, word, call.uid(), call.now());
}

std::vector<Id> membersOf(const World& world, Id sid) {
  return world.db.integers("SELECT user_id FROM space_members WHERE space_id = ? ORDER BY id", sid);
}

bool isMember(const World& world, Id sid, Id uid) {
  return world.db.exists("SELECT 1 FROM space_members WHERE space_id = ? AND user_id = ?", sid,
                         uid);
}

void addMember(const World& world, Id sid, Id uid) {
  const int added = world.db.run(
      "INSERT OR IGNORE INTO space_members (space_id, user_id, read_id)"
      " SELECT ?1, ?2, coalesce(max(id), 0) FROM space_posts WHERE space_id = ?1",
      sid, uid);
  if (added > 0) setMark(world, sid, uid, Mark::notifications, true);
}

void removeMember(const World& world, Id sid, Id uid) {
  world.db.run("DELETE FROM space_members WHERE space_id = ? AND user_id = ?", sid, uid);
  world.db.run("DELETE FROM space_marks WHERE space_id = ? AND user_id = ?", sid, uid);
  world.db.run("DELETE FROM visits WHERE space_id = ? AND user_id = ?", sid, uid);
  if (membersOf(world, sid).empty()) world.db.run("DELETE FROM spaces WHERE id = ?", sid);
}

bool hasMark(const World& world, Id sid, Id uid, Mark mark) {
  return world.db.exists(
      "SELECT 1 FROM space_marks WHERE space_id = ? AND user_id = ? AND mark = ?", sid, uid, mark);
}

void setMark(const World& world, Id sid, Id uid, Mark mark, bool on) {
  world.db.run(on ? "INSERT OR IGNORE INTO space_marks VALUES (?, ?, ?)"
                  : "DELETE FROM space_marks WHERE space_id = ? AND user_id = ? AND mark = ?",
               sid, uid, mark);
}

std::vector<Id> companions(const World& world, const Space& space, Id viewer) {
  // A direct message keeps its name while the other user is out of it.
  if (space.peer) return {viewer == space.owner ? *space.peer : space.owner};
  std::vector<Id> others = membersOf(world, space.id);
  std::erase(others, viewer);
  if (others.empty()) others.push_back(viewer);
  return others;
}

std::string titleFor(const World& world, const Space& space, Id viewer) {
  if (!space.title.empty()) return space.title;
  std::string names;
  for (const Id uid : companions(world, space, viewer)) {
    names += (names.empty() ? "" : ", ") + requireUser(world, uid).username;
  }
  return names;
}

}  // namespace server
