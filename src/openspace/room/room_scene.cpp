#include "openspace/room/room_scene.h"

#include "contracts/players.h"
#include "core/idle_timer.h"
#include "core/scene_library.h"
#include "core/services.h"
#include "core/translations.h"
#include "core/vxanalysis.h"
#include "core/vxnetwork.h"
#include "openspace/openspace_cache.h"
#include "openspace/post_list/openspace_post_list.h"
#include "openspace/room/live_room.h"
#include "openspace/space_summary.h"
#include "platform/device.h"
#include "playback/auto_player.h"
#include "ui/page_view.h"
#include "ui/response_popup.h"

namespace vx::openspace {
namespace {

constexpr char kPage[] = "openspace";
constexpr char kPastSpace[] = "pastSpace";

}  // namespace

RoomParams RoomParams::read(const Json& params) {
  return {.sid = params["sid"].id<SpaceId>(),
          .permission = params["permission"].intOr(),
          .limit_time = params["limit_time"].intOr(kDefaultLimitTime),
          .create_date = params["create_date"].textOr(),
          .pastSpace = params["type"].textOr() == kPastSpace};
}

Json RoomParams::toJson() const {
  return Json::object({{"sid", sid},
                       {"permission", permission},
                       {"limit_time", limit_time},
                       {"create_date", create_date},
                       {"type", pastSpace ? Json(kPastSpace) : Json()}});
}

void enterRoom(App& app, const RoomParams& params, Effect effect, double time) {
  app.get<core::SceneLibrary>().gotoScene(RoomScene::kName, params.toJson(), effect, time);
}

// Between visits too, though the queue holds only the room's own voices.
void RoomScene::createScene(const Json& /*params*/) {
  app_.runtime().addEventListener<SystemEvent>(lifetime(), [this](const SystemEvent& event) {
    if (event.type == SystemEvent::Type::applicationSuspend) {
      app_.get<contracts::Players>().stopPlayerTable();
    }
  });
}

void RoomScene::willEnterScene(const Json& params) {
  params_ = RoomParams::read(params);
  // First of all, because the posting tools look at the page as they are built.
  showPage();
  view().removeChildren();

  auto& history = app_.get<core::SceneLibrary>();
  if (params_.pastSpace) {
    history.enterPage(visit(), {kName, params});
    return showPastSpace();
  }
  history.saveScene({kName, params});
  const Group screen = view().newGroup();
  room_ = screen.attach<LiveRoom>(app_, screen, params_);
}

void RoomScene::enterScene(const Json& /*params*/) {
  app_.get<core::Vxanalysis>().session("in_open");
  app_.get<core::Analytics>().logEvent("openspacePage");
  showPage();
  auto& listens = app_.get<core::Vxlisten>();
  listens.playType = listens.playLocation = kPage;

  if (params_.pastSpace) {
    const Group list = view().newGroup();
    pastList_ = list.attach<OpenspacePostList>(app_, list);
  }

  auto& players = app_.get<contracts::Players>();
  players.bgClose(true);
  players.stopPlayerTable();
  app_.get<core::IdleTimer>().set(false, kPage);

  // Last, because a timed space whose time is up is left at once.
  if (room_) room_->enter();
}

void RoomScene::exitScene() {
  app_.get<core::Vxanalysis>().session("leave_open");
  if (params_.pastSpace) app_.get<playback::AutoPlayer>().destroy();
  if (pastList_) std::exchange(pastList_, {})->removeCommentData();
  if (room_) std::exchange(room_, {})->leave();
  app_.get<contracts::Players>().stopPlayerTable();
  app_.get<core::IdleTimer>().set(true, kPage);
  app_.G.pageStatus.reset();
}

// The panel plays the space's posts. Without a cached record the space's facts are asked for first.
void RoomScene::showPastSpace() {
  const SpaceId sid = params_.sid;
  auto& cache = app_.get<OpenspaceCache>().data;
  const auto build = [this, sid](const OpenSpaceRecord& record) {
    auto& player = app_.get<playback::AutoPlayer>();
    player.destroy();
    player.employ = "openspace";
    player.setSid(sid);
    player.commentCountChanged.set(visit(), [this, sid](int count) {
      if (auto* cached = cachedRecord(sid)) cached->comment_count = count;
    });
    player.followingChanged.set(visit(), [this, sid](bool following) {
      if (auto* cached = cachedRecord(sid)) cached->following = following;
    });
    player.create(view(), summaryOf(record));
  };
  if (const auto cached = cache.find(sid); cached != cache.end()) return build(cached->second);
  ui::newPageView(app_, {.group = view()});
  app_.get<core::Vxnetwork>().networkRequest2(
      visit(), {.url = "/openspace/get_info.php",
                .fields = core::userFields(app_, {{"sid", sid}}),
                .listener = [this, build](const core::ServerReply& reply) {
                  auto record = OpenSpaceRecord::read(reply.json);
                  if (!record || record->is_deleted || !record->sid) {
                    ui::toast(app_, core::tr(app_, "Failed"));
                    return app_.get<core::SceneLibrary>().goScene();
                  }
                  app_.get<OpenspaceCache>().data[record->sid] = *record;
                  build(*record);
                }});
}

OpenSpaceRecord* RoomScene::cachedRecord(SpaceId sid) const {
  auto& cache = app_.get<OpenspaceCache>().data;
  const auto found = cache.find(sid);
  return found == cache.end() ? nullptr : &found->second;
}

void RoomScene::showPage() const {
  app_.G.nowPage = kPage;
  app_.G.openspace_id = params_.sid;
  app_.G.pageStatus = params_.sid.value;
  app_.G.is_tutorial = false;
}

}  // namespace vx::openspace
