// Being in a room, in either wing: its pages of posts, the held poll and the presence reports.
#include <chrono>

#include "server/endpoints/groups.h"
#include "server/endpoints/wings.h"
#include "server/spaces/space_posts.h"
#include "server/spaces/space_records.h"
#include "server/spaces/visit.h"

namespace server {
namespace {

constexpr std::chrono::seconds kPollHold{3};
constexpr int kPostsPerPage = 20;
constexpr int kPostLimitWarning = kPostLimit - 50;
// The apps end a timed space by their own clocks; the flag is for one that failed to.
constexpr Time kTimeUpGrace = 5;

Json postPage(Call& call, Wing wing) {
  const Space space = requireSpace(call, wing);
  PostRange range{.count = kPostsPerPage};
  if (call.has("max_id")) {
    // The empty cursor of a space without posts has nothing below it.
    range.before = call.optionalInteger("max_id").value_or(0);
  } else if (call.has("since_id")) {
    range = {.after = call.optionalInteger("since_id").value_or(0)};
  } else {
    Visit(call, space.id, call.uid()).begin();
    markRead(call, space.id, call.uid());
    call.db.run("UPDATE spaces SET views = views + 1 WHERE id = ?", space.id);
  }

  const std::vector<Id> posts = spacePosts(call, space.id, range);
  Json reply = {{"tweets", spacePostsJson(call, posts)},
                {"since_id", posts.empty() ? range.after : posts.front()},
                {"max_id", ""}};
  if (!posts.empty()) {
    reply["max_id"] = posts.back();
  } else if (call.optionalInteger("max_id")) {
    reply["max_id"] = range.before;
  }
  return reply;
}

// A talk of two is over when one of them goes before the time is up.
void endIfDeserted(const Call& call, Id sid) {
  const auto space = findSpace(call, sid);
  if (!space || space->kind != SpaceKind::timed || space->endedAt) return;
  if (presenceJson(call, *space).size() < membersOf(call, sid).size()) endSpace(call, sid);
}

// All of a poll's reply but the posts. The app takes a flag's mere presence for true.
Json roomJson(const Call& call, const Space& space) {
  Json room = {{"users", presenceJson(call, space)}};
  if (space.wing() == Wing::closed) return room;

  if (space.endedAt && space.deadline && space.endedAt < space.deadline) {
    room["is_random_pastlog"] = true;
  } else if (space.endedAt && call.now() > space.deadline.value_or(0) + kTimeUpGrace) {
    room["is_pastlog"] = true;
  }
  const std::int64_t posts = postCount(call, space.id);
  if (posts >= kPostLimitWarning) {
    room.update({{"unable_to_post", posts >= kPostLimit ? 1 : 2},
                 {"max_comment", kPostLimit},
                 {"comment_count", posts}});
  }
  return room;
}

Json poll(Call& call, Wing wing) {
  const Id sid = requireSpace(call, wing).id;
  Visit visit(call, sid, call.uid());
  const auto ticket = visit.startPoll();
  const auto isCurrent = [&] { return ticket && visit.isCurrent(*ticket); };
  call.holdUntil(kPollHold, [&] {
    if (!isCurrent()) return true;
    endIfDeserted(call, sid);
    return visit.hasNews(roomJson(call, requireSpace(call, wing)).dump());
  });

  Json reply = roomJson(call, requireSpace(call, wing));
  std::vector<Id> posts;
  if (isCurrent()) {
    posts = spacePosts(call, sid, {.after = visit.deliver(reply.dump())});
    markRead(call, sid, call.uid());
  }
  reply["tweets"] = spacePostsJson(call, posts);
  return reply;
}

Json reportStatus(Call& call, Wing wing) {
  Visit visit(call, requireSpace(call, wing).id, call.uid());
  const std::string status = call.text("status");
  if (status == "leave") {
    visit.leave();
  } else if (status == "wait" || status == "recording" || status == "posted") {
    visit.setStatus(status);
  } else {
    throw Failure("invalid status");
  }
  return {};
}

Json goOut(Call& call) {
  Visit(call, requireSpace(call, Wing::closed).id, call.uid()).leave();
  return {};
}

}  // namespace

void addRoomPolling(Api& api) {
  api.post("/openspace/get_tweets_desc2.php", inWing(Wing::open, postPage));
  api.post("/openspace/polling.php", inWing(Wing::open, poll));
  api.post("/openspace/user_status.php", inWing(Wing::open, reportStatus));
  api.post("/closespace/get_tweets_desc.php", inWing(Wing::closed, postPage));
  api.post("/closespace/polling.php", inWing(Wing::closed, poll));
  api.post("/closespace/set_status.php", inWing(Wing::closed, reportStatus));
  api.post("/closespace/go_out.php", goOut);
}

}  // namespace server
