#include <algorithm>
#include <set>

#include "server/fixture.h"

namespace server {
namespace {

using testing::HasSubstr;

class InvitationsTest : public ServerTest {
 protected:
  std::string codeOf(const Account& user) {
    return ok(user, "/users/customer_info.php").at("profile").at("invite_code");
  }
  std::string banner(const Account& user) {
    return ok(user, "/page/invite_page.php", {{"language", "en"}}).at("src").dump();
  }
  void connectTwitter(const Account& user) {
    const std::string page =
        getAs(user, "/twitter/getToken.php?uid=" + std::to_string(user.uid)).body;
    const auto end = page.find("allow=1");
    const auto begin = page.rfind('"', end) + 1;
    getAs(user, replaceAll(page.substr(begin, end + 7 - begin), "&amp;", "&"));
  }

  Account ann_ = signUp("Ann", "en");
};

TEST_F(InvitationsTest, ASignUpWithACodeIsCountedForItsOwner) {
  const std::string code = codeOf(ann_);
  EXPECT_THAT(code, testing::MatchesRegex("[0-9A-F]{8}"));
  EXPECT_EQ(codeOf(ann_), code);
  const Account ben = signUp("Ben");
  EXPECT_NE(codeOf(ben), code);
  EXPECT_THAT(banner(ann_), HasSubstr("Friends who joined with your code: 0"));

  EXPECT_EQ(post("/account/create.php", {{"username", "Cy"}, {"invite_code", "nope"}})["reason"],
            "invalid invite_code");
  post("/account/create.php", {{"username", "Cy"}, {"invite_code", code}});
  // Typed in small letters, it is the same code.
  std::string lower = code;
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
  post("/account/create.php", {{"username", "Di"}, {"invite_code", lower}});
  EXPECT_THAT(banner(ann_), HasSubstr("Friends who joined with your code: 2"));
  EXPECT_THAT(ok(ann_, "/page/invite_page.php", {{"language", "ja"}}).at("src").dump(),
              HasSubstr("招待コードで登録した友だち：2人"));
  EXPECT_THAT(ok(ann_, "/page/invite_page_nocode_area.php").at("src").dump(),
              HasSubstr("Facebook"));
  const std::string line = "/share/invite_line.php?uid=" + std::to_string(ann_.uid) + "&token=";
  EXPECT_THAT(get(line + ann_.token).body, HasSubstr(code));
  EXPECT_THAT(get(line + "wrong").body, HasSubstr("invalid token"));
}

TEST_F(InvitationsTest, TwitterFriendsComeInPagesUntilTheCursorIsZero) {
  EXPECT_EQ(refusal(ann_, "/friendships/get_twitter_users.php"), "twitter not connected");
  EXPECT_EQ(refusal(ann_, "/friendships/get_facebook_users.php"), "facebook not connected");
  connectTwitter(ann_);
  std::vector<Id> seen;
  Json cursor;
  for (int page = 0; page < 10; ++page) {
    Form form;
    if (!cursor.is_null()) form.push_back({"next_cursor", cursor});
    const Json reply = ok(ann_, "/friendships/get_twitter_users.php", form);
    for (const Json& user : reply.at("users")) {
      EXPECT_TRUE(user.contains("alias"));
      EXPECT_THAT(user.at("userimage").get<std::string>(), HasSubstr("http"));
      seen.push_back(user.at("uid"));
    }
    cursor = reply.at("next_cursor");
    if (cursor == 0) break;
  }
  EXPECT_EQ(seen.size(), 8u);  // every sample user, once
  EXPECT_EQ(std::set<Id>(seen.begin(), seen.end()).size(), seen.size());

  ok(ann_, "/account/post_facebook_info.php", {{"fbId", "1"}});
  const Json facebook = ok(ann_, "/friendships/get_facebook_users.php").at("users");
  ASSERT_FALSE(facebook.empty());
  EXPECT_FALSE(facebook.front().contains("alias"));
}

TEST_F(InvitationsTest, TwitterInvitationsNameKnownFriends) {
  connectTwitter(ann_);
  const Json friends = ok(ann_, "/friendships/get_twitter_users.php").at("users");
  const Id first = friends.at(0).at("uid");
  const Id second = friends.at(1).at("uid");
  for (const char* wrong : {"[]", "not json", "[\"1\"]", "{}", "[999999]"}) {
    EXPECT_EQ(refusal(ann_, "/share/invite_twitter.php", {{"target_uid", wrong}}),
              "invalid target_uid")
        << wrong;
  }
  const Json sent =
      ok(ann_, "/share/invite_twitter.php", {{"target_uid", Json::array({first, second}).dump()}});
  EXPECT_EQ(sent.at("invited"), 2);
}

}  // namespace
}  // namespace server
