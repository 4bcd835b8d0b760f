#include "avatar/figure/avatar_view.h"

#include "contracts/users.h"
#include "core/library.h"

namespace vx::avatar {

AvatarView::AvatarView(App& app, Options options)
    : app_(app), options_(std::move(options)), manager_(app), scope_(options_.holder.lifetime()) {
  manager_.addEventListener(scope_,
                            [this](const PartsLoadedEvent& event) { create(event.response); });
}

void AvatarView::prepare(const Json& list) {
  if (!manager_.ResourceManager(list)) app_.timers().post(scope_, [this] { fail(); });
}

void AvatarView::create(const AvatarPartsRecord& record) {
  auto figure = drawFigure(options_.holder, record, options_.figure);
  if (!figure) return fail();

  figure_ = std::move(*figure);
  if (Json& ownList = app_.userInfoData.avatar_data; options_.isOwn && ownList.isArray()) {
    ownList = completeItemList(ownList, record);
  }
  dispatchEvent(AvatarCreatedEvent{figure_.group, options_.uid});
}

void AvatarView::fail() {
  core::vxprint(app_, "cannot build the avatar of user " + options_.uid.text());
  dispatchEvent(AvatarFailedEvent{options_.uid});
}

void AvatarView::showUserMinipage(UserId uid) const {
  figure_.group.onTap([&app = app_, uid] {
    app.get<contracts::Users>().toggleMiniUserPage(uid, contracts::Users::ProfileCache::userPage);
  });
}

}  // namespace vx::avatar
