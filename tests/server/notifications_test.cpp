#include <future>

#include "server/fixture.h"
#include "server/model/notices.h"

namespace server {
namespace {

using namespace std::chrono_literals;

class NotificationsTest : public ServerTest {
 protected:
  Json poll(Form form = {}) { return ok(bob_, "/notification/get_app_notification.php", form); }
  Json notices(Form form = {}) {
    return ok(bob_, "/notification/get_private_notifications.php", form);
  }
  void tell(const Account& from, const std::string& type, Id target) {
    server_->transact([&](const World& world) {
      notify(world, {.to = bob_.uid, .from = from.uid, .type = type, .target = target});
    });
  }
  static Json links(const Json& reply) { return column(reply.at("events"), "url"); }

  Account ann_ = signUp("Ann");
  Account bob_ = signUp("Bob", "en");
};

TEST_F(NotificationsTest, AHeldPollIsAnsweredByAFollowAndDeliversItOnce) {
  auto held = std::async(std::launch::async, [&] { return poll(); });
  ASSERT_EQ(held.wait_for(100ms), std::future_status::timeout);
  ok(ann_, "/friendships/create.php", {{"my_uid", ann_.uid}, {"uid", bob_.uid}});
  ASSERT_EQ(held.wait_for(2s), std::future_status::ready);
  Json first = held.get();
  EXPECT_EQ(first["events"][0]["message"], "Ann followed you");
  EXPECT_EQ(links(first), Json::array({deepLink("userpageCreate", ann_.uid)}));

  tell(ann_, "timeline_reply", 7);
  Json second = poll();
  EXPECT_EQ(links(second), Json::array({deepLink("singleComment", 7)}));
  EXPECT_NE(second["hash"], first["hash"]);
}

TEST_F(NotificationsTest, ThePollCarriesTheCountOfUnreadGroupPosts) {
  ok(ann_, "/friendships/create.php", {{"my_uid", ann_.uid}, {"uid", bob_.uid}});
  ok(bob_, "/friendships/create.php", {{"my_uid", bob_.uid}, {"uid", ann_.uid}});
  const Json sid = ok(ann_, "/message/send.php", {{"target_uid", bob_.uid}}).at("sid");
  ok(ann_, "/closespace/post.php", {{"sid", sid}, {"type", 1}, {"status", 101}});
  Json reply = poll();
  EXPECT_EQ(reply["closespace_unread"], 1);
  EXPECT_EQ(links(reply).back(), deepLink("closespace", sid));
}

TEST_F(NotificationsTest, NoBannerForOldNewsBlockedUsersOrTheGroupOnScreen) {
  tell(ann_, "timeline_reply", 1);
  server_->clock().advance(1h);
  const Account pest = signUp("Pest");
  tell(pest, "timeline_reply", 2);
  ok(bob_, "/block/add_list.php", {{"target_uid", pest.uid}});
  tell(ann_, "closespace_post", 3);
  tell(ann_, "closespace_post", 4);

  EXPECT_EQ(links(poll({{"place", "closeSpaceTweet"}, {"status", 3}})),
            Json::array({deepLink("closespace", 4)}));
  EXPECT_EQ(column(notices()["notifications"], "detail"), Json({4, 3, 1}));
}

TEST_F(NotificationsTest, ALoginIsABannerForThoseWhoAskedAndNoNotice) {
  ok(bob_, "/users/set_login_push.php", {{"target_uid", ann_.uid}});
  EXPECT_EQ(
      ok(bob_, "/users/show.php", {{"my_uid", bob_.uid}, {"uid", ann_.uid}})["profile"]["push"],
      true);
  ok(ann_, "/users/customer_info.php");
  ok(ann_, "/users/customer_info.php");
  EXPECT_EQ(column(poll()["events"], "message"), Json::array({"Ann logged in"}));
  EXPECT_EQ(notices()["notifications"], Json::array());

  ok(bob_, "/users/remove_login_push.php", {{"target_uid", ann_.uid}});
  server_->clock().advance(1h);
  ok(ann_, "/users/customer_info.php");
  tell(ann_, "timeline_reply", 7);
  EXPECT_EQ(poll()["events"].size(), 1);
}

TEST_F(NotificationsTest, LikesOfOnePostShareARecord) {
  const Account cy = signUp("Cy");
  tell(ann_, "timeline_favorite", 1);
  tell(ann_, "timeline_favorite", 2);
  tell(cy, "timeline_favorite", 2);
  Json list = notices()["notifications"];
  ASSERT_EQ(column(list, "detail"), Json({2, 1}));
  EXPECT_EQ(column(list[0]["users"], "user_id"), Json({cy.uid, ann_.uid}));
  EXPECT_EQ(list[1]["following"], false);
}

TEST_F(NotificationsTest, PagesRefreshesAndTheReadMarkAgree) {
  for (Id post = 1; post <= 22; ++post) tell(ann_, "timeline_reply", post);
  Json first = notices();
  const Form shown = {{"max_id", first["max_id"]}, {"last_id", first["last_id"]}};
  ok(ann_, "/notification/show_notify_page.php", shown);
  EXPECT_EQ(notices()["notifications"][0]["is_readed"], 0);
  ok(bob_, "/notification/show_notify_page.php", shown);
  EXPECT_EQ(notices()["notifications"][0]["is_readed"], 1);

  Json older = notices({{"last_id", first["last_id"]}});
  EXPECT_EQ(column(older["notifications"], "detail"), Json({2, 1}));
  EXPECT_EQ(column(older["notifications"], "is_readed"), Json({0, 0}));
  EXPECT_EQ(notices({{"last_id", older["last_id"]}})["notifications"], Json::array());

  for (Id post = 1; post <= 25; ++post) tell(ann_, "timeline_reply", post);
  EXPECT_EQ(notices({{"since_id", first["since_id"]}})["notifications"].size(), 25);
}

}  // namespace
}  // namespace server
