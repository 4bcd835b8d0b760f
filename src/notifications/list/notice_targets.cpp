#include "notifications/list/notice_targets.h"

#include "core/scene_library.h"
#include "core/vxnetwork.h"
#include "groupspace/closespace_model.h"
#include "notifications/list/space_post_page.h"
#include "openspace/openspace_cache.h"
#include "timeline/replies/single_comment.h"
#include "ui/loading.h"
#include "ui/response_popup.h"
#include "users/user_scene.h"

namespace vx::notifications {
namespace {

constexpr double kSlideTime = 320;

void notFound(App& app) { ui::toast(app, ui::Toast::pageNotFound); }

// Asks for a record behind a loading box. `open` answers whether the reply held one.
void load(App& app, Lifetime owner, const char* path, const core::Fields& fields,
          std::function<bool(const Json&)> open) {
  const Group loading = ui::loadingModal(app, {.owner = owner});
  const auto finish = [&app, loading, open = std::move(open),
                       scene = app.scenes().getCurrentSceneName()](const Json& reply) {
    loading.removeSelf();
    // A banner or a link may have taken the user elsewhere meanwhile.
    if (scene != app.scenes().getCurrentSceneName()) return;
    if (reply["reason"].exists() || !open(reply)) notFound(app);
  };
  app.get<core::Vxnetwork>().networkRequest2(
      std::move(owner),
      {.url = path,
       .fields = core::userFields(app, fields),
       .listener = [finish](const core::ServerReply& reply) { finish(reply.json); },
       .gaveUp = [finish] { finish({}); }});
}

void slideTo(App& app, const char* scene, const Json::Members& params) {
  app.get<core::SceneLibrary>().gotoScene(scene, Json::object(params), Effect::fromRight,
                                          kSlideTime);
}

bool showSpacePost(App& app, const Json& reply) {
  if (!PostRecord::read(reply["data"])) return false;
  slideTo(app, SpacePostPage::kName, {{"data", reply["data"]}});
  return true;
}

bool enterOpenSpace(App& app, const Json& reply) {
  const auto space = openspace::OpenSpaceRecord::read(reply);
  if (!space || !space->sid) return false;
  app.get<openspace::OpenspaceCache>().enter(*space, kSlideTime);
  return true;
}

bool enterGroupSpace(App& app, const Json& reply) {
  const auto group = groupspace::GroupSpaceRecord::read(reply);
  if (group) groupspace::enterGroup(app, *group, Effect::slideLeft, kSlideTime);
  return group.has_value();
}

void listFollowers(App& app, const NoticeRecord& notice) {
  std::vector<UserId> uids;
  for (const NoticeRecord::User& user : notice.users) uids.push_back(user.user_id);
  uids.empty() ? notFound(app) : users::openNoticeUserList(app, uids);
}

}  // namespace

void openTarget(App& app, Lifetime owner, NoticeTarget target, const NoticeRecord& notice) {
  if (target == NoticeTarget::none) return;
  if (target == NoticeTarget::followers) return listFollowers(app, notice);
  const std::int64_t id = Json(notice.detail).integer().value_or(0);
  if (id == 0) return notFound(app);

  const core::Fields space{{"sid", id}, {"not_enter", 1}};
  const auto with = [&app](auto open) { return std::bind_front(open, std::ref(app)); };
  if (target == NoticeTarget::post) {
    slideTo(app, timeline::SingleComment::kName, {{"mid", id}});
  } else if (target == NoticeTarget::spacePost) {
    load(app, owner, "/openspace/show.php", {{"mid", id}}, with(showSpacePost));
  } else if (target == NoticeTarget::openSpace) {
    load(app, owner, "/openspace/get_info.php", space, with(enterOpenSpace));
  } else {
    load(app, owner, "/closespace/get_info.php", space, with(enterGroupSpace));
  }
}

}  // namespace vx::notifications
