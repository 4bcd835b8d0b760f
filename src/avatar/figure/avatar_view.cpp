#include "avatar/figure/avatar_view.h"

#include "contracts/users.h"
#include "core/library.h"

namespace vx::avatar {

AvatarView::AvatarView(App& app, Options options)
    : app_(app), options_(std::move(options)), manager_(app), scope_(options_.holder.lifetime()) {
  // Only the first build counts.
  manager_.addEventListener(scope_, [this](const PartsLoadedEvent& event) {
    scope_.end();
    create(event);
  });
}

void AvatarView::prepare(const AvatarInfoEvent& event) {
  if (!manager_.getAvatarInfoEventHandler(event)) app_.timers().post(scope_, [this] { fail(); });
}

void AvatarView::create(const PartsLoadedEvent& loaded) {
  const AvatarPartsRecord& record = loaded.response;
  auto figure = drawFigure(options_.holder, record, options_.figure);
  if (!figure) return fail();

  figure_ = std::move(*figure);
  if (Json& ownList = app_.userInfoData.avatar_data; options_.isOwn && ownList.isArray()) {
    ownList = completeItemList(ownList, record);
  }
  dispatchEvent(AvatarCreatedEvent{figure_.group, loaded.uid, loaded.id});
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
