// Groups and direct messages: making them, inviting into them, listing and leaving them.
#include <set>

#include "server/endpoints/groups.h"
#include "server/model/notices.h"
#include "server/model/relations.h"
#include "server/model/uploads.h"
#include "server/model/users.h"
#include "server/spaces/space_posts.h"
#include "server/spaces/space_records.h"
#include "server/spaces/styles.h"

namespace server {
namespace {

constexpr int kCandidatesPerPage = 30;

Json createGroup(Call& call) {
  return spaceJson(call, createSpace(call, readSpaceForm(call, SpaceKind::group)));
}

// The latest activity first, whatever the `sort`.
Json joinedGroups(Call& call) {
  return spacePageJson(
      call,
      call.db.integers("SELECT s.id FROM space_members m JOIN spaces s ON s.id = m.space_id"
                       " LEFT JOIN space_posts p ON p.id = (SELECT max(id) FROM space_posts WHERE "
                       "space_id = s.id)"
                       " WHERE m.user_id = ? AND s.kind IN (?, ?)"
                       " ORDER BY coalesce(p.created_at, s.created_at) DESC, p.id DESC, s.id DESC",
                       call.uid(), SpaceKind::group, SpaceKind::direct));
}

// The caller's followings and followers who are not in the group; a new group has no `sid` yet.
Json candidates(Call& call) {
  const Id sid = call.optionalInteger("sid") ? requireSpace(call, Wing::closed).id : 0;
  const std::vector<Id> users = call.db.integers(
      "SELECT id FROM users WHERE id > ?1"
      " AND id IN (SELECT target_id FROM follows WHERE user_id = ?2"
      " UNION SELECT user_id FROM follows WHERE target_id = ?2)"
      " AND id NOT IN (SELECT user_id FROM space_members WHERE space_id = ?3)"
      " ORDER BY id LIMIT ?4",
      call.optionalInteger("last_id").value_or(0), call.uid(), sid, kCandidatesPerPage);
  Json reply = {{"users", userRowsJson(call, users)},
                {"user_limit", kMemberLimit},
                {"user_num", sid == 0 ? 1 : membersOf(call, sid).size()}};
  if (!users.empty()) reply["last_id"] = users.back();
  return reply;
}

std::set<Id> readInvitees(const Call& call, Id sid) {
  std::set<Id> invitees;
  for (const std::string& text : split(call.text("uid"), ',')) {
    const auto uid = parseInteger(text);
    if (!uid) throw Failure("invalid uid");
    if (isMember(call, sid, *uid)) continue;
    if (!isFollowing(call, call.uid(), *uid) && !isFollowing(call, *uid, call.uid())) {
      throw Failure("without follow");
    }
    invitees.insert(*uid);
  }
  return invitees;
}

Json invite(Call& call) {
  Space group = requireSpace(call, Wing::closed);
  const std::vector<Id> members = membersOf(call, group.id);
  const std::set<Id> invitees = readInvitees(call, group.id);
  // The app's counter includes the users chosen, so this one does too.
  if (const auto count = members.size() + invitees.size(); count > kMemberLimit) {
    return {{"result", "failure"}, {"reason", "too much"}, {"user_num", count}};
  }

  std::set<Id> newcomers = invitees;
  // What two users told each other stays theirs: a third one makes a new group.
  if (group.kind == SpaceKind::direct && !invitees.empty()) {
    group =
        createSpace(call, {.kind = SpaceKind::group, .owner = call.uid(), .style = group.style});
    newcomers.insert(members.begin(), members.end());
  }
  for (const Id uid : newcomers) addMember(call, group.id, uid);
  for (const Id uid : newcomers) {
    notify(call, {.to = uid,
                  .from = call.uid(),
                  .type = "closespace_invite",
                  .target = group.id,
                  .title = titleFor(call, group, uid)});
  }
  return {{"sid", group.id}, {"space_info", groupCellJson(call, group)}};
}

Json leaveGroup(Call& call) {
  removeMember(call, requireSpace(call, Wing::closed).id, call.uid());
  return {};
}

Json members(Call& call) {
  Json users = Json::array();
  for (const Id uid : membersOf(call, requireSpace(call, Wing::closed).id)) {
    const User user = requireUser(call, uid);
    users.push_back({{"uid", user.id},
                     {"name", user.username},
                     {"alias", user.alias},
                     {"userimage", call.url(user.icon)}});
  }
  return {{"users", users}};
}

// The picture that the field names: the one on show stays, anything else must be the caller's.
std::string keptOrUploaded(const Call& call, std::string_view field, const std::string& shown) {
  if (!shown.empty() && call.text(field) == call.url(shown)) return shown;
  return ownUpload(call, field, MediaKind::picture).path;
}

// Any member may change what the group is called and how it looks.
Json updateGroup(Call& call) {
  Space group = requireSpace(call, Wing::closed);
  if (group.kind != SpaceKind::group) throw Failure("not a group");
  group.title = trim(call.freeText("title", kMaxTitleLength));
  if (group.title.empty()) throw Failure("missing title");
  if (call.has("detail")) group.detail = call.freeText("detail", kMaxDetailLength);
  group.style = call.integer("type");
  if (group.style == 0) {
    group.background = keptOrUploaded(call, "bgi", group.background);
    group.cellBackground = keptOrUploaded(call, "index_bgi", group.cellBackground);
  } else {
    requireStyle(group.style);
  }
  // A group that goes by its members' faces keeps doing so while the face comes back unchanged.
  if (const auto icon = call.optionalText("icon");
      icon && *icon != call.url(groupIcon(call, group, call.uid()))) {
    group.icon = ownUpload(call, "icon", MediaKind::picture).path;
  }
  updateSpace(call, group);
  return {{"spaces", Json::array({spaceJson(call, group)})}};
}

Json startMessage(Call& call) {
  const Id me = call.uid();
  const Id peer = requireUser(call, call.integer("target_uid")).id;
  if (!isFollowing(call, me, peer) || !isFollowing(call, peer, me)) throw Failure("without follow");
  Id sid = call.db.integer(
      "SELECT id FROM spaces WHERE (owner_id = ?1 AND peer_id = ?2) OR (owner_id = ?2 AND peer_id "
      "= ?1)",
      me, peer);
  if (sid == 0) sid = createSpace(call, {.kind = SpaceKind::direct, .owner = me, .peer = peer}).id;
  for (const Id uid : {me, peer}) addMember(call, sid, uid);
  return {{"sid", sid}};
}

Json badge(Call& call) { return {{"closespace_unread", unreadGroupPosts(call, call.uid())}}; }

}  // namespace

void addGroupSpaces(Api& api) {
  api.post("/closespace/create.php", createGroup);
  api.post("/closespace/joined_spaces.php", joinedGroups);
  api.post("/closespace/lim_candidates.php", candidates);
  api.post("/closespace/lim_invite.php", invite);
  api.post("/closespace/leave.php", leaveGroup);
  api.post("/closespace/users.php", members);
  api.post("/closespace/update.php", updateGroup);
  api.post("/message/send.php", startMessage);
  api.post("/notification/get_closespace_badge.php", badge);
}

}  // namespace server
