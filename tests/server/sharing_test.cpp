#include "server/fixture.h"

namespace server {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

class SharingTest : public ServerTest {
 protected:
  // As the app opens it: with the user's session in the web view's cookie.
  std::string consentPage(const Account& user, const std::string& page = kTwitterPage) {
    return getAs(user, page + "?uid=" + std::to_string(user.uid)).body;
  }
  // The address behind a button of a fresh consent page.
  std::string consentLink(const std::string& label, const Account& user,
                          const std::string& page = kTwitterPage) {
    return linkOf(consentPage(user, page), label);
  }
  std::string consentLink(const std::string& label) { return consentLink(label, ann_); }
  static std::string linkOf(const std::string& page, const std::string& label) {
    const auto end = page.find("\">" + label + "</a>");
    if (end == std::string::npos) return "";
    const auto begin = page.rfind('"', end - 1) + 1;
    return replaceAll(page.substr(begin, end - begin), "&amp;", "&");
  }
  static constexpr auto kTwitterPage = "/twitter/getToken.php";
  Json ownProfile() { return ok(ann_, "/users/customer_info.php").at("profile"); }
  std::string share(Form form) {
    form.insert(form.end(), {{"type", "my_timeline_comment"}, {"message", "50% + more"}});
    return refusal(ann_, "/share/post.php", form);
  }
  std::vector<std::string> recordedShares() {
    std::vector<std::string> shares;
    server_->transact([&](const World& world) {
      for (const Row& row : world.db.query("SELECT * FROM shares ORDER BY id")) {
        shares.push_back(row.text("network") + ": " + row.text("message"));
      }
    });
    return shares;
  }

  Account ann_ = signUp("Ann", "en");
};

// The page is opened by id alone, so it says whose account a consent would connect, and the
// consent connects that account and no other.
TEST_F(SharingTest, TheConsentPageNamesTheAccountItConnects) {
  const Account ben = signUp("<b>Ben</b>", "ja");
  EXPECT_THAT(consentPage(ben), HasSubstr("「&lt;b&gt;Ben&lt;/b&gt;」さん"));

  const std::string allow = consentLink("許可する", ben);
  EXPECT_THAT(
      getAs(ben, replaceAll(allow, "ticket=", "uid=" + std::to_string(ann_.uid) + "&ticket="))
          .location,
      HasSubstr("oauth_token="));
  EXPECT_EQ(ownProfile()["connect_twitter"], false);
  EXPECT_EQ(ok(ben, "/users/customer_info.php").at("profile")["connect_twitter"], true);
  EXPECT_THAT(getAs(ben, allow).location, Not(HasSubstr("oauth_token")));  // used once
}

// Whoever knows an id can open the pages, but only the account's own session, which the app's web
// view carries in a cookie, is asked for its consent, and only it can answer.
TEST_F(SharingTest, OnlyTheOwnersSessionConnectsANetwork) {
  struct Case {
    std::string page;
    std::string network;
    std::string allow;
  };
  const Account ben = signUp("Ben", "en");
  for (const Case& each : {Case{kTwitterPage, "twitter", "Allow"},
                           Case{"/account/oauth/twitter", "twitter", "Connect"},
                           Case{"/account/oauth/facebook", "facebook", "Connect"}}) {
    SCOPED_TRACE(each.page);
    const std::string connected = "connect_" + each.network;
    const std::string annsPage = each.page + "?is_signup_check=0&uid=" + std::to_string(ann_.uid);
    EXPECT_THAT(getAs(ben, annsPage).body, HasSubstr("This page connects nothing")) << "in Ben's";
    const std::vector<Page> refused{get(annsPage), getAs(ben, annsPage),
                                    getAs({.token = "guess"}, annsPage),
                                    getAs(ben, each.page + "?uid=999")};
    for (const Page& page : refused) {
      EXPECT_THAT(page.body, testing::AnyOf(HasSubstr("このページからは連携できません"),
                                            HasSubstr("This page connects nothing")));
      EXPECT_THAT(page.body, Not(HasSubstr("ticket")));
      EXPECT_THAT(page.body, Not(HasSubstr("Ann")));
    }

    const std::string allow = linkOf(getAs(ann_, annsPage).body, each.allow);
    ASSERT_THAT(allow, HasSubstr("ticket="));
    get(allow);
    getAs(ben, allow);
    EXPECT_EQ(ownProfile()[connected], false) << "answered without Ann's session";
    getAs(ann_, allow);
    EXPECT_EQ(ownProfile()[connected], true);
    EXPECT_EQ(ok(ben, "/users/customer_info.php").at("profile")[connected], false);

    ok(ann_, "/account/disconnect_sns.php", {{"type", each.network}});
    getAs(ann_, allow);
    EXPECT_EQ(ownProfile()[connected], false) << "a ticket answers once";
  }
}

TEST_F(SharingTest, OnlyAFreshConsentConnectsTwitter) {
  EXPECT_THAT(getAs(ann_, consentLink("Deny")).location, Not(HasSubstr("oauth_token")));
  const std::string stale = consentLink("Allow");
  server_->clock().advance(std::chrono::hours(1));
  EXPECT_THAT(getAs(ann_, stale).location, Not(HasSubstr("oauth_token")));
  EXPECT_EQ(ownProfile()["connect_twitter"], false);

  const std::string allow = consentLink("Allow");
  EXPECT_THAT(getAs(ann_, allow).location,
              ContainsRegex("oauth_token=\\w+&oauth_token_secret=\\w+$"));
  restart();
  EXPECT_EQ(ownProfile()["connect_twitter"], true);

  ok(ann_, "/account/disconnect_sns.php", {{"type", "twitter"}});
  getAs(ann_, allow);
  EXPECT_EQ(ownProfile()["connect_twitter"], false);
}

// A shared post's link is a page of its own, which anybody may open.
TEST_F(SharingTest, APostsLinkShowsItOnAPage) {
  const Json posted = ok(ann_, "/timeline/update.php",
                         {{"type", 3},
                          {"status", uploadVoice(ann_)},
                          {"sub_status", uploadPicture(ann_)},
                          {"comment", "<i>Hi</i>"}});
  const std::string link = posted.at("share_url");
  EXPECT_THAT(link, HasSubstr("/share/voice.php?mid="));
  const std::string page = get(link).body;
  EXPECT_THAT(page, HasSubstr("<title>A voice from Ann</title>"));
  EXPECT_THAT(page, HasSubstr("&lt;i&gt;Hi&lt;/i&gt;"));
  EXPECT_THAT(page, HasSubstr("voxiro://open?page=singleComment&amp;status="));
  for (const char* kind :
       {"<audio controls preload=\"none\" src=\"", "class=\"picture\" alt=\"\" src=\""}) {
    const auto begin = page.find(kind) + std::string(kind).size();
    EXPECT_EQ(get(page.substr(begin, page.find('"', begin) - begin)).status, 200) << kind;
  }
  EXPECT_THAT(get("/share/voice.php?mid=999").body, HasSubstr("post not found"));
}

TEST_F(SharingTest, AShareNeedsEveryNetworkItNames) {
  getAs(ann_, consentLink("Allow"));
  EXPECT_EQ(share({}), "no network");
  EXPECT_EQ(share({{"postTwitter", 1}, {"postFacebook", 1}}), "facebook not connected");
  ok(ann_, "/account/post_facebook_info.php", {{"access_token", "A"}, {"fbId", "1"}});
  EXPECT_EQ(share({{"postTwitter", 1}, {"postFacebook", 1}}), "");
  EXPECT_THAT(recordedShares(),
              testing::ElementsAre("twitter: 50% + more", "facebook: 50% + more"));
}

TEST_F(SharingTest, InvitationsAndTheFollowNeedTheirOwnNetwork) {
  getAs(ann_, consentLink("Allow"));
  for (const char* path :
       {"/share/invite_twitter.php", "/friendships/follow_twitter_account.php"}) {
    EXPECT_EQ(refusal(ann_, path, {}), "");
    EXPECT_EQ(refusal(signUp("Ben", "en"), path, {}), "twitter not connected");
  }
  for (const char* path : {"/share/invite_facebook.php", "/share/invite_log.php"}) {
    EXPECT_EQ(refusal(ann_, path, {}), "facebook not connected");
  }
  ok(ann_, "/account/post_facebook_info.php", {{"fbId", "1"}});
  ok(ann_, "/share/invite_log.php", {{"sns", "facebook"}});
  EXPECT_THAT(recordedShares(), testing::ElementsAre("twitter: ", "facebook: "));
}

TEST_F(SharingTest, TheLinePageChecksItsUserAndEscapesTheMessage) {
  const std::string address =
      "/share/line_share.php?type=openspace&status=&message=%3Cb%3Ehi&uid=" +
      std::to_string(ann_.uid) + "&token=";
  EXPECT_THAT(get(address + "wrong").body, HasSubstr("invalid token"));
  EXPECT_THAT(get(address + ann_.token).body, HasSubstr("&lt;b&gt;hi"));
  EXPECT_THAT(recordedShares(), testing::ElementsAre("line: <b>hi"));
}

TEST_F(SharingTest, TemplatesComeBesideTheProfileInTheUsersLanguage) {
  EXPECT_EQ(ok(ann_, "/users/customer_info.php")["share_comment"]["my_timeline_comment"],
            "Hear it on Voxiro! @comment_url @tag");
}

TEST_F(SharingTest, ThePresentIsOfferedAndGivenOnce) {
  const Form page = {{"page", "inviteShare"}};
  const int before = ownProfile()["point"];
  Json banner = ok(ann_, "/page/share_page.php", page)["src"];
  EXPECT_THAT(banner.dump(), HasSubstr("50 Melo"));
  EXPECT_EQ(get(banner[1]["image"]).status, 200);

  EXPECT_EQ(refusal(ann_, "/share/ended.php", {{"page", "made up"}}), "no present");
  EXPECT_EQ(refusal(ann_, "/share/ended.php", page), "");
  EXPECT_EQ(refusal(ann_, "/share/ended.php", page), "already geted");
  EXPECT_EQ(ownProfile()["point"], before + 50);
  EXPECT_THAT(ok(ann_, "/page/share_page.php", page).dump(), Not(HasSubstr("Melo")));
}

}  // namespace
}  // namespace server
