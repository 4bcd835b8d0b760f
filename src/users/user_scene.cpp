#include "users/user_scene.h"

#include <algorithm>

#include "contracts/timeline.h"
#include "core/library.h"
#include "core/scene_library.h"
#include "core/translations.h"
#include "users/profile/mini_user_page_view.h"

namespace vx::users {
namespace {

// Among a page's params: that its opener pushed the user, and how many users lie beneath its own.
constexpr auto kPushed = "pushed";
constexpr auto kDepth = "depth";

// A jump to home passes over the back actions, and so leaves the users of its pages behind.
void dropStrayUsers(App& app) {
  const bool inUse = std::ranges::any_of(
      app.get<core::SceneLibrary>().sceneTable,
      [](const core::SceneEntry& entry) { return entry.params[kDepth].exists(); });
  if (!inUse) app.G.target_uid.clear();
}

}  // namespace

void openForUser(App& app, const std::string& scene, UserId uid, const Json& params) {
  app.get<MiniUserPageView>().close();
  dropStrayUsers(app);
  app.G.target_uid.push_back(uid);
  const Json sent = params.isObject() ? params : Json::object();
  app.get<core::SceneLibrary>().gotoScene(scene, sent.with("target_uid", uid).with(kPushed, true));
}

void openNoticeUserList(App& app, const std::vector<UserId>& uids) {
  constexpr double kSlideTime = 320;
  std::vector<std::string> ids;
  for (const UserId uid : uids) ids.push_back(uid.text());
  app.get<core::SceneLibrary>().gotoScene(kNoticeUserListPage,
                                          Json::object({{"list_uid", core::join(ids, ",")}}),
                                          Effect::fromRight, kSlideTime);
}

UserScene::UserScene(App& app, std::string name, bool popsUser)
    : app_(app), name_(std::move(name)), popsUser_(popsUser) {}

void UserScene::willEnterScene(const Json& params) {
  const std::vector<UserId>& stack = app_.G.target_uid;
  uid_ = stack.empty() ? app_.userInfoData.id : stack.back();

  // A return, and a page opened on top of itself, find the page's entry in the history. Its depth
  // stays, so that one back takes off all the users that the page has shown.
  auto& scenes = app_.get<core::SceneLibrary>();
  int depth = static_cast<int>(stack.size());
  if (popsUser_ || params[kPushed].truthy()) --depth;
  if (!scenes.sceneTable.empty() && scenes.sceneTable.back().page == name_) {
    depth = scenes.sceneTable.back().params[kDepth].intOr(depth);
  }
  depth = std::max(0, depth);
  scenes.saveScene({name_, Json::object({{kDepth, depth}})});
  app_.get<core::BackLibrary>().save(visit(), [this, depth] {
    if (std::ssize(app_.G.target_uid) > depth) app_.G.target_uid.resize(depth);
    app_.get<core::SceneLibrary>().goScene({.params = backParams()});
  });
  layOut(params);
}

void UserScene::enterScene(const Json& /*params*/) {
  if (stopsCardsOnEntry()) app_.get<contracts::Timeline>().stopAllCard();
  app_.G.nowPage = name_;
  load();
}

void UserScene::exitScene() {
  app_.get<contracts::Timeline>().stopAllCard();
  dropStrayUsers(app_);
}

void UserScene::didExitScene() {
  if (!visit()) page_.group.removeSelf();
}

void UserScene::newPage(const std::string& titleKey, double titleSize, Color background) {
  page_.group.removeSelf();
  page_ = ui::newPageView(app_, {.group = view(),
                                 .title = core::tr(app_, titleKey),
                                 .titleSize = titleSize,
                                 .background = background});
}

void UserScene::remember(std::string_view key, const Json& value) {
  Json& params = app_.get<core::SceneLibrary>().sceneTable.back().params;
  params = params.with(key, value);
}

}  // namespace vx::users
