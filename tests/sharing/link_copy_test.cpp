#include <gtest/gtest.h>

#include "contracts/notifications.h"
#include "contracts/sharing.h"
#include "support/test_app.h"

namespace vx::test {
namespace {

constexpr char kLink[] = "/users/profilelink.php";

struct UserLinkSheet : AppTest {
  explicit UserLinkSheet(PlatformKind platform = PlatformKind::android)
      : AppTest({.platform = platform}) {
    signIn();
  }
  void open(int uid) { get<contracts::Sharing>().userLinkSheet(UserId(uid)); }
  std::vector<std::string> boxes() {
    std::vector<std::string> texts;
    for (const auto& field : views().openTextFields()) texts.push_back(field->text());
    return texts;
  }
};

TEST_F(UserLinkSheet, AsksOnceInPlaceAndShowsTheLink) {
  open(1);
  EXPECT_EQ(http().count(kLink), 0);  // not while it slides
  settle();
  EXPECT_TRUE(shows("Images/message/userURL.jpg"));
  EXPECT_TRUE(get<contracts::Notifications>().stop);
  SentRequest& ask = http().last(kLink);
  expectFieldOrder(ask, {"token", "uid", "target_uid", "country", "language"});
  EXPECT_EQ(ask.field("target_uid"), "1");
  ask.reply(R"({"result":"success","profile":"http://server.test/users/page.php?uid=1"})");
  settle();
  EXPECT_EQ(boxes(), std::vector<std::string>{"http://server.test/users/page.php?uid=1"});
  EXPECT_TRUE(views().openTextFields().front()->options.isEditable);

  tap("close");
  settle();
  EXPECT_TRUE(boxes().empty());
  EXPECT_FALSE(get<contracts::Notifications>().stop);
}

TEST_F(UserLinkSheet, AnotherUsersLinkSaysWhereItLeads) {
  open(7);
  settle();
  EXPECT_TRUE(shows("UserUrlOther"));
  EXPECT_TRUE(shows("Images/background/userURLBg.png"));
  http().last(kLink).reply(Reply::failure());
  settle();
  EXPECT_EQ(boxes(), std::vector<std::string>{""});
}

TEST_F(UserLinkSheet, AReplyAfterTheSheetHasGoneBuildsNothing) {
  open(7);
  settle();
  back();
  settle();
  http().last(kLink).reply(R"({"result":"success","profile":"http://x/"})");
  settle();
  EXPECT_TRUE(boxes().empty());
}

struct UserLinkSheetElsewhere : UserLinkSheet {
  UserLinkSheetElsewhere() : UserLinkSheet(PlatformKind::ios) {}
};

TEST_F(UserLinkSheetElsewhere, TheLinkCanOnlyBeSelected) {
  open(1);
  settle();
  http().last(kLink).reply(R"({"result":"success","profile":"http://x/"})");
  settle();
  ASSERT_EQ(views().openTextFields().size(), 1u);
  EXPECT_FALSE(views().openTextFields().front()->options.isEditable);
}

}  // namespace
}  // namespace vx::test
