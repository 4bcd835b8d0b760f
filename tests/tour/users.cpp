// A user from the mini card to their page and its lists, reporting, and the own page.
#include "contracts/users.h"

#include "tour/tour.h"
#include "users/user_scene.h"

namespace vx::test {
namespace {

constexpr UserId kUserWithPictures{5};

TEST_P(Tour, UserPage) {
  Phone& phone = newUser(say("あん", "Ann"));
  phone.get<contracts::Users>().toggleMiniUserPage(kUserWithPictures);
  shot("user-mini-card");
  phone.tap("@sample_yui");
  shot("user-page", 2000);
  phone.tap("userpageFollowBtn.png");
  phone.drag({500, 300}, {-200, 0});
  shot("user-page-bio");
  phone.tap("follower_page");
  shot("user-followers");
  phone.back();
  settle();

  phone.scrollTo("AllFavorites");
  shot("user-page-rows", 1500);
  phone.tap("strip picture");
  shot("user-picture");
  phone.tap({68, 1096});
  shot("user-picture-reply");
  phone.back();
  settle();
  phone.tap("AllPhotos");
  shot("user-photos", 1500);
  phone.back();
  settle();

  phone.tap("userpageMenuBtn.png");
  shot("user-menu");
  phone.tap("Report");
  shot("report-reason");
  phone.tap("ReportSpamAccount");
  settle();
  phone.type(say("宣伝ばかり投稿しています。", "Posts nothing but adverts."));
  shot("report-text");
  phone.tap("Done");
  shot("report-sent");
}

TEST_P(Tour, OwnPage) {
  Phone& phone = newUser(say("あん", "Ann"));
  fromHome(phone);
  phone.get<contracts::Users>().openUserPage(phone.app().userInfoData.id);
  shot("own-page", 2000);
  const std::pair<const char*, const char*> kLists[] = {{"voice_page", "own-voices-empty"},
                                                        {"follower_page", "own-followers-empty"},
                                                        {"follow_page", "own-following-trends"}};
  for (const auto& [counter, name] : kLists) {
    phone.tap(counter);
    shot(name);
    phone.back();
    settle();
  }
  users::openNoticeUserList(phone.app(), {UserId(1), UserId(2), UserId(4)});
  shot("notice-users", 1000);
}

}  // namespace
}  // namespace vx::test
