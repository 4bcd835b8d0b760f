#include "users/users.h"

#include "core/links.h"
#include "core/start_user_info.h"
#include "main/wiring.h"
#include "users/favorites/favorite_voice_page.h"
#include "users/lists/member_picker.h"
#include "users/lists/user_list_pages.h"
#include "users/lists/user_search_page.h"
#include "users/page/user_page.h"
#include "users/posts/user_posts_page.h"
#include "users/relations/block_model.h"
#include "users/settings/account_settings.h"

namespace vx {

void wireUsers(App& app) {
  using namespace users;
  app.provide<contracts::Users, Users>();
  app.provide<contracts::MemberPicker, MemberPicker>();

  addScene<UserPage>(app, kUserPage);
  addScene<PlainUserPage>(app, kPlainUserPage);
  addScene<FollowPage>(app, kFollowPage);
  addScene<NoticeUserListPage>(app, kNoticeUserListPage);
  addScene<UserTimelinePage>(app, kUserTimelinePage);
  addScene<PictureTimelinePage>(app, kPictureTimelinePage);
  addScene<UserSearchPage>(app, kUserSearchPage);
  addScene<TrendUserPage>(app, kTrendUserPage);
  addScene<FavoriteVoicePage>(app, kFavoriteVoicePage);

  app.get<core::Links>().addRoute("userpageCreate", [&app](const core::DeepLink& link) {
    openForUser(app, kUserPage, link.status<UserId>());
  });
  app.get<core::Links>().addRoute("editProfile",
                                  [&app](const core::DeepLink&) { createProfilePage(app); });
  app.get<core::StartUserInfo>().onProfile.add(
      app.lifetime(), [&app](const core::ServerReply& reply) {
        app.get<BlockModel>().addUsers(reply["profile"]["blocked_users"]);
      });
}

}  // namespace vx
