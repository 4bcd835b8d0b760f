#include "server/spaces/space_records.h"

#include <algorithm>

#include "server/model/notices.h"
#include "server/model/relations.h"
#include "server/model/uploads.h"
#include "server/model/users.h"
#include "server/spaces/space_posts.h"
#include "server/spaces/styles.h"
#include "server/spaces/visit.h"

namespace server {
namespace {

constexpr std::int64_t kSpacesPerPage = 20;

void addOpenKeys(const Call& call, const Space& space, Json& record) {
  const auto has = [&](Mark mark) { return hasMark(call, space.id, call.uid(), mark) ? 1 : 0; };
  record.update({
      {"link", spaceLink(call, space)},
      {"permission",
       space.kind == SpaceKind::timed ? "3" : std::to_string(static_cast<int>(space.permission))},
      {"unable_to_post", space.endedAt || postCount(call, space.id) >= kPostLimit ? 1 : 0},
      {"is_notification", has(Mark::notifications)},
      {"is_favorite", has(Mark::favorite)},
      {"login_count", record["users"].size()},
      {"pv_count", space.views},
      {"favorite_count",
       call.db.integer("SELECT count(*) FROM space_marks WHERE space_id = ? AND mark = ?", space.id,
                       Mark::favorite)},
  });
  if (space.endedAt) record["pastlog_date"] = formatDate(*space.endedAt);
}

void addGroupKeys(const Call& call, const Space& group, Json& record) {
  const Time updated = call.db.integer("SELECT created_at FROM space_posts WHERE id = ?",
                                       newestPost(call, group.id));
  record.update({
      {"icon", call.url(groupIcon(call, group, call.uid()))},
      {"style_name", group.style == 0 ? "" : styleJson(call, requireStyle(group.style))["name"]},
      {"is_message", group.kind == SpaceKind::direct},
      {"is_notification", hasMark(call, group.id, call.uid(), Mark::notifications)},
      {"member_count", membersOf(call, group.id).size()},
      {"unread_num", unreadGroupPosts(call, call.uid(), group.id)},
      {"update_date", formatDate(std::max(updated, group.createdAt))},
  });
}

}  // namespace

std::string groupIcon(const World& world, const Space& group, Id viewer) {
  if (!group.icon.empty()) return group.icon;
  return requireUser(world, companions(world, group, viewer).front()).icon;
}

Space readSpaceForm(const Call& call, SpaceKind kind) {
  Space space{.kind = kind,
              .owner = call.uid(),
              .title = trim(call.optionalFreeText("title", kMaxTitleLength).value_or("")),
              .detail = call.optionalFreeText("detail", kMaxDetailLength).value_or(""),
              .style = call.optionalInteger("type").value_or(kDefaultStyle)};
  if (kind == SpaceKind::open && space.title.empty()) throw Failure("missing title");
  if (kind == SpaceKind::open) {
    const std::int64_t permission = call.optionalInteger("permission").value_or(0);
    if (permission != static_cast<int>(Permission::everyone) &&
        permission != static_cast<int>(Permission::ownerOnly)) {
      throw Failure("invalid permission");
    }
    space.permission = static_cast<Permission>(permission);
  }
  if (space.style == 0) {
    space.background = ownUpload(call, "bgi", MediaKind::picture).path;
    space.cellBackground = ownUpload(call, "index_bgi", MediaKind::picture).path;
  } else {
    requireStyle(space.style);
  }
  if (call.optionalText("icon")) space.icon = ownUpload(call, "icon", MediaKind::picture).path;
  return space;
}

Json spaceJson(const Call& call, const Space& space) {
  const User owner = requireUser(call, space.owner);
  Json record = {
      {"sid", space.id},
      {"title", titleFor(call, space, call.uid())},
      {"detail", space.detail},
      {"type", space.style},
      {"bgm", ""},
      {"user_id", owner.id},
      {"user_name", owner.username},
      {"user_alias", owner.alias},
      {"user_image", call.url(owner.icon)},
      {"following", isFollowing(call, call.uid(), owner.id)},
      {"users", presenceJson(call, space)},
      {"comment_count", postCount(call, space.id)},
      {"create_date", formatDate(space.createdAt)},
  };
  if (space.style == 0) {
    record["bgi"] = call.url(space.background);
    record["index_bgi"] = call.url(space.cellBackground);
  }
  if (space.wing() == Wing::open) {
    addOpenKeys(call, space, record);
  } else {
    addGroupKeys(call, space, record);
  }
  return record;
}

Json groupCellJson(const Call& call, const Space& group) {
  Json record = spaceJson(call, group);
  record["users"].clear();
  for (const Id uid : membersOf(call, group.id)) {
    record["users"].push_back(
        {{"uid", uid}, {"userimage_url", call.url(requireUser(call, uid).icon)}});
  }
  return record;
}

Json spacePageJson(const Call& call, const std::vector<Id>& all) {
  const std::int64_t page = call.optionalInteger("page").value_or(1);
  const std::int64_t pages = (std::ssize(all) + kSpacesPerPage - 1) / kSpacesPerPage;
  Json reply = {{"spaces", Json::array()}, {"next_page", page >= 1 && page < pages ? page + 1 : 0}};
  if (page < 1 || page > pages) return reply;
  const auto last = all.begin() + std::min(page * kSpacesPerPage, std::ssize(all));
  for (auto sid = all.begin() + (page - 1) * kSpacesPerPage; sid != last; ++sid) {
    const Space space = *findSpace(call, *sid);
    reply["spaces"].push_back(space.wing() == Wing::open ? spaceJson(call, space)
                                                         : groupCellJson(call, space));
  }
  return reply;
}

}  // namespace server
