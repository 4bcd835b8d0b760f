// A space's facts and switches in either wing, and making and finding open spaces.
#include "server/endpoints/groups.h"
#include "server/endpoints/wings.h"
#include "server/model/notices.h"
#include "server/seed/sample_spaces.h"
#include "server/spaces/schema.h"
#include "server/spaces/space_records.h"

namespace server {
namespace {

constexpr std::int64_t kRankedSpaces = 20;

Json info(Call& call, Wing wing) {
  const auto space = findAccessibleSpace(call, wing, call.integer("sid"));
  if (!space) return {{"result", "failure"}, {"reason", "space not found"}, {"is_deleted", 1}};
  return spaceJson(call, *space);
}

Api::Endpoint switchMark(Wing wing, Mark mark, bool on) {
  return [=](Call& call) -> Json {
    const Space space = requireSpace(call, wing);
    setMark(call, space.id, call.uid(), mark, on);
    if (mark == Mark::favorite && on && space.kind == SpaceKind::open) {
      notify(call, {.to = space.owner,
                    .from = call.uid(),
                    .type = "favorite_openspace",
                    .target = space.id,
                    .title = space.title});
    }
    return {};
  };
}

Json recordsOf(const Call& call, Wing wing, const std::vector<Id>& sids) {
  Json spaces = Json::array();
  for (const Id sid : sids) {
    if (const auto space = findAccessibleSpace(call, wing, sid)) {
      spaces.push_back(spaceJson(call, *space));
    }
  }
  return {{"spaces", spaces}};
}

Api::Endpoint listMarked(Wing wing, Mark mark) {
  return [=](Call& call) {
    return recordsOf(
        call, wing,
        call.db.integers("SELECT space_id FROM space_marks WHERE user_id = ? AND mark = ?"
                         " ORDER BY space_id DESC",
                         call.uid(), mark));
  };
}

Json createOpenSpace(Call& call) {
  for (const Id earlier : call.db.integers(
           "SELECT id FROM spaces WHERE owner_id = ? AND kind = ? AND ended_at IS NULL", call.uid(),
           SpaceKind::open)) {
    endSpace(call, earlier);
  }
  const Space space = createSpace(call, readSpaceForm(call, SpaceKind::open));
  for (const Id follower :
       call.db.integers("SELECT user_id FROM follows WHERE target_id = ?", call.uid())) {
    notify(call, {.to = follower,
                  .from = call.uid(),
                  .type = "openspace_create",
                  .target = space.id,
                  .title = space.title});
  }
  Json record = spaceJson(call, space);
  record["space_url"] = record["link"];
  return record;
}

// The app asks for its first page with one `sort` and for the rest with another, which would lose
// spaces between them. So there is one order: real users' spaces first, then the busiest and
// newest.
Json liveSpaces(Call& call) {
  return spacePageJson(call, findLiveSpaces(call, call.optionalFreeText("word").value_or("")));
}

Json selectedSpaces(Call& call) {
  std::vector<Id> sids;
  for (const std::string& sid : split(call.optionalText("sid").value_or(""), ',')) {
    sids.push_back(parseInteger(sid).value_or(0));
  }
  return recordsOf(call, Wing::open, sids);
}

// The owner ends a live space, which then stands among their ended ones; an ended one goes with
// its posts.
Json destroySpace(Call& call) {
  const Space space = requireSpace(call, Wing::open);
  if (space.owner != call.uid()) throw Failure("not owner");
  if (!space.endedAt) {
    endSpace(call, space.id);
  } else {
    call.db.run("UPDATE match_searches SET space_id = NULL WHERE space_id = ?", space.id);
    call.db.run("DELETE FROM spaces WHERE id = ?", space.id);
  }
  return {{"result", "success"}};
}

// The live spaces most visited, the most posted to first among equals.
Json rankingSpaces(Call& call) {
  return recordsOf(
      call, Wing::open,
      call.db.integers("SELECT s.id FROM spaces s WHERE s.kind = ? AND s.ended_at IS NULL"
                       " ORDER BY s.views DESC,"
                       " (SELECT count(*) FROM space_posts p WHERE p.space_id = s.id) DESC,"
                       " s.id DESC LIMIT ?",
                       SpaceKind::open, kRankedSpaces));
}

}  // namespace

void addSpaces(Api& api) {
  api.schema(kSpaceSchema);
  api.seed("sample spaces", seedSampleSpaces);

  for (const Wing wing : {Wing::open, Wing::closed}) {
    api.post(pathIn(wing, "get_info"), inWing(wing, info));
    api.post(pathIn(wing, "push_setting"), switchMark(wing, Mark::notifications, true));
    api.post(pathIn(wing, "push_destroy"), switchMark(wing, Mark::notifications, false));
    api.post(pathIn(wing, "noticed_spaces"), listMarked(wing, Mark::notifications));
  }
  api.post("/openspace/create.php", createOpenSpace);
  api.post("/openspace/new_spaces.php", liveSpaces);
  api.post("/openspace/selected_spaces.php", selectedSpaces);
  api.post("/openspace/destroy.php", destroySpace);
  api.post("/openspace/ranking_spaces.php", rankingSpaces);
  api.post("/favorites/create.php", switchMark(Wing::open, Mark::favorite, true));
  api.post("/favorites/destroy.php", switchMark(Wing::open, Mark::favorite, false));
  api.post("/favorites/space_list.php", listMarked(Wing::open, Mark::favorite));
}

}  // namespace server
