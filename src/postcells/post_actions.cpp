#include "postcells/post_actions.h"

#include <algorithm>

#include "contracts/drawers.h"
#include "core/session.h"
#include "core/vxnetwork.h"
#include "postcells/page_rule.h"
#include "postcells/set_comment.h"
#include "recording/post_comment.h"

namespace vx::postcells {
namespace {

void send(App& app, std::string path, const core::Fields& more, Action onReply = {}) {
  sendPostAction(app, std::move(path), core::userFields(app, more), std::move(onReply));
}

// A post of a space has no mid; nothing is sent for it.
bool hasMid(const App& app, PostId mid, std::string_view action) {
  if (!mid) app.log().debug("comment." + std::string(action) + "() -> Error: mid is nil value!");
  return static_cast<bool>(mid);
}

bool showsOwnUserPage(const App& app) {
  const SharedState& G = app.G;
  return (G.nowPage == "lib.userpageCreate" || G.nowPage == "userTimelinePage") &&
         !G.target_uid.empty() && G.target_uid.back() == app.userInfoData.id;
}

}  // namespace

void sendPostAction(App& app, std::string path, core::Fields fields, Action onReply) {
  app.get<core::Vxnetwork>().networkRequest2(
      app.get<core::Session>().lifetime(),
      {.url = std::move(path),
       .fields = std::move(fields),
       .listener = [&app, onReply = std::move(onReply)](const core::ServerReply& reply) {
         app.log().debug(reply.response);
         if (onReply) onReply();
       }});
}

void timelineRefresh(App& app) { app.get<recording::PostComment>().timelineRefresh(); }

void tlPostGood(App& app, PostId mid) {
  if (!hasMid(app, mid, "tlPostGood")) return;
  send(app, "/timeline/post_good.php", {{"mid", mid}},
       [&app] { app.get<SetComment>().tlPostGoodListener.runOnce(); });
  timelineRefresh(app);
}

void tlDeleteGood(App& app, PostId mid) {
  if (!hasMid(app, mid, "tlDeleteGood")) return;
  send(app, "/timeline/delete_good.php", {{"mid", mid}},
       [&app] { app.get<SetComment>().tlDeleteGoodListener.runOnce(); });
  timelineRefresh(app);
}

void openspaceGood(App& app, PostId tweet_id, bool good) {
  if (good) {
    send(app, "/openspace/favorite.php", {{"tweet_id", tweet_id}, {"sid", app.G.openspace_id}});
  } else {
    send(app, "/openspace/delete_favorite.php", {{"tweet_id", tweet_id}});
  }
}

void closespaceGood(App& app, PostId tweet_id) {
  send(app, "/closespace/favorite.php", {{"tweet_id", tweet_id}, {"sid", app.G.closespace_id}});
}

void destroyFav(App& app, PostId mid) {
  send(app, "/timeline/favorite_destroy.php", {{"mid", mid}});
  timelineRefresh(app);
}

void tlPostRevoice(App& app, PostId mid) {
  app.get<recording::PostComment>().post(
      {.type = recording::PostKind::revoice, .place = Place::timeline, .status = mid.text()});
}

void tlDeleteRevoive(App& app, PostId mid) {
  if (!hasMid(app, mid, "tlDeleteRevoive")) return;
  send(app, "/timeline/destroy.php", {{"mid", mid}}, [&app, mid] {
    timelineRefresh(app);
    app.get<contracts::Drawers>().changeInfo();
    auto& cells = app.get<SetComment>();
    if (showsOwnUserPage(app)) cells.deleteAction(mid);
    cells.tlDeleteRevoiveListener.runOnce();
  });
  timelineRefresh(app);
  lowerPostCount(app);
}

void lowerPostCount(App& app) {
  if (auto& count = app.userInfoData.tweet) count = std::max(0, *count - 1);
}

void deleteComment(App& app, PostId id) {
  const Page page = pageOnShow(app);
  if (showsOpenspacePosts(page)) {
    send(app, "/openspace/delete.php", {{"tweet_id", id}, {"sid", app.G.openspace_id}});
  } else if (page == Page::closeSpaceTweet) {
    send(app, "/closespace/delete.php", {{"tweet_id", id}, {"sid", app.G.closespace_id}});
  } else {
    timelineRefresh(app);
    send(app, "/timeline/destroy.php", {{"mid", id}}, [&app] {
      lowerPostCount(app);
      app.get<contracts::Drawers>().changeInfo();
    });
  }
  app.get<SetComment>().deleteActionEnd.runOnce();
}

}  // namespace vx::postcells
