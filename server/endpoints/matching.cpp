// Random matching: two users who search at the same time get a timed space. A match's id is its
// space's.
#include "server/endpoints/groups.h"
#include "server/model/relations.h"
#include "server/model/users.h"
#include "server/spaces/styles.h"
#include "server/spaces/visit.h"

namespace server {
namespace {

constexpr std::chrono::seconds kSearchTime{20};

Id openTimedSpace(const Call& call, Id partner, Id search, std::chrono::seconds length) {
  const Time start = call.now();
  const Space space = createSpace(call, {.kind = SpaceKind::timed,
                                         .owner = partner,
                                         .style = allStyles()[search % allStyles().size()].id,
                                         .createdAt = start,
                                         .deadline = start + length.count()});
  addMember(call, space.id, call.uid());
  // Both count as present, so that one who never comes times out like one who went.
  for (const Id uid : {partner, call.uid()}) {
    Visit(call, space.id, uid).stayUntil(start + kPresenceTimeout);
  }
  return space.id;
}

// Ends only the search: the app also sends it after every success.
Json cancel(Call& call) {
  call.db.run("DELETE FROM match_searches WHERE user_id = ?", call.uid());
  return {};
}

Json waitForPartner(Call& call) {
  const Id search = call.db.insert("INSERT INTO match_searches (user_id, expires_at) VALUES (?, ?)",
                                   call.uid(), call.now() + kSearchTime.count());
  call.holdUntil(kSearchTime, [&] {
    return !call.db.exists(
        "SELECT 1 FROM match_searches WHERE id = ? AND space_id IS NULL AND expires_at > ?", search,
        call.now());
  });
  const Id sid = call.db.integer(
      "DELETE FROM match_searches WHERE id = ? RETURNING coalesce(space_id, 0)", search);
  if (sid == 0) return {{"result", "failure"}, {"reason", "no partner"}};
  return {{"matching_id", sid}};
}

Json search(Call& call, std::chrono::seconds length) {
  cancel(call);
  const auto waiting = call.db.first(
      "SELECT id, user_id FROM match_searches WHERE space_id IS NULL AND expires_at > ?"
      " AND user_id NOT IN (SELECT other_id FROM estranged WHERE user_id = ?) ORDER BY id LIMIT 1",
      call.now(), call.uid());
  if (!waiting) return waitForPartner(call);
  const Id sid = openTimedSpace(call, waiting->integer("user_id"), waiting->integer("id"), length);
  call.db.run("UPDATE match_searches SET space_id = ? WHERE id = ?", sid, waiting->integer("id"));
  return {{"matching_id", sid}};
}

Json check(Call& call) {
  const auto space = findAccessibleSpace(call, Wing::open, call.integer("matching_id"));
  if (!space || !space->deadline || space->endedAt) throw Failure("no match");
  const User partner = requireUser(call, companions(call, *space, call.uid()).front());
  const Time length = *space->deadline - space->createdAt;
  return {{"space_id", space->id},
          {"create_date", formatDate(space->createdAt)},
          {"limit_time", length},
          {"event_time", {length * 2 / 3, length / 3, length / 5}},
          {"user",
           {{"uid", partner.id},
            {"username", partner.username},
            {"alias", partner.alias},
            {"userimage_url", call.url(partner.icon)},
            {"following", isFollowing(call, call.uid(), partner.id)}}}};
}

}  // namespace

void addMatching(Api& api, std::chrono::seconds timedSpaceLength) {
  api.post("/matching/match_polling.php",
           [=](Call& call) { return search(call, timedSpaceLength); });
  api.post("/matching/check.php", check);
  api.post("/matching/cancel.php", cancel);
}

}  // namespace server
