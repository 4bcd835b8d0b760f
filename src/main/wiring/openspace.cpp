#include "core/links.h"
#include "main/wiring.h"
#include "openspace/comment_list/all_comment_list.h"
#include "openspace/list/ranking_page.h"
#include "openspace/older/older_room.h"
#include "openspace/room/room_scene.h"

namespace vx {

void wireOpenspace(App& app) {
  addScene<openspace::RoomScene>(app, openspace::RoomScene::kName);
  addScene<openspace::RankingPage>(app, openspace::kRankingPage);
  addScene<openspace::AllCommentList>(app, openspace::AllCommentList::kName);
  addScene<openspace::OlderRoom>(app, openspace::OlderRoom::kName);
  // Links that are out there spell the page in all three ways.
  for (const char* page : {"openspace", "tweet", "openspcae"}) {
    app.get<core::Links>().addRoute(page, [&app](const core::DeepLink& link) {
      openspace::enterRoom(app, {.sid = link.status<SpaceId>()});
    });
  }
}

}  // namespace vx
