#include "server/fixture.h"
#include "server/media/picture.h"
#include "server/util/text.h"

namespace server {
namespace {

using testing::HasSubstr;

class Settings : public ServerTest {
 protected:
  std::string uploadBadge(const Account& user) {
    return ok(user, "/upload/userimage_upload.php",
              {{"data", renderSvg(readArt("plain_icon.svg"))}})
        .at("url");
  }

  Account ann_ = signUp("Ann");
  Account ben_ = signUp("Ben");
};

TEST_F(Settings, AProfileKeepsToTheEditorsLimitsInCharacters) {
  std::string kana;
  for (int i = 0; i < 20; ++i) kana += "あ";
  ok(ann_, "/users/update_profile.php", {{"username", urlEncode(kana)}, {"profile", ""}});
  EXPECT_EQ(
      ok(ben_, "/users/show.php", {{"my_uid", ben_.uid}, {"uid", ann_.uid}})["profile"]["username"],
      kana);
  EXPECT_EQ(refusal(ann_, "/users/update_profile.php", {{"username", urlEncode(kana + "い")}}),
            "username too long");
  EXPECT_EQ(refusal(ann_, "/users/update_profile.php", {{"profile", std::string(161, 'x')}}),
            "profile too long");
  EXPECT_EQ(refusal(ann_, "/users/update_profile.php", {{"username", "+"}}), "invalid username");
}

TEST_F(Settings, ABadgeIsOneOfTheOwnUploadsAndShowsToEveryone) {
  EXPECT_FALSE(
      ok(ben_, "/users/show.php", {{"my_uid", ben_.uid}, {"uid", ann_.uid}})["profile"].contains(
          "badge_url"));
  const std::string badge = uploadBadge(ann_);
  EXPECT_EQ(refusal(ben_, "/users/update_profile.php", {{"badge_url", badge}}),
            "invalid badge_url");
  ok(ann_, "/users/update_profile.php", {{"badge_url", badge}});
  EXPECT_EQ(ok(ben_, "/users/show.php",
               {{"my_uid", ben_.uid}, {"uid", ann_.uid}})["profile"]["badge_url"],
            badge);
}

TEST_F(Settings, PushFlagsStartAsDefaultsAndKeepWhatIsNotSent) {
  const Json defaults = ok(ann_, "/push/get_setting.php");
  EXPECT_EQ(defaults["notification"], "1");
  EXPECT_EQ(defaults["late_night"], "0");
  EXPECT_EQ(defaults.size(), 22U + 1);  // and "result"
  const Json saved =
      ok(ann_, "/push/setting.php", {{"late_night", "1"}, {"follow", "0"}, {"openspace_tag", "0"}});
  EXPECT_EQ(saved["late_night"], "1");
  EXPECT_EQ(saved["openspace_tag"], "1");
  EXPECT_EQ(ok(ann_, "/push/get_setting.php")["follow"], "0");
  EXPECT_EQ(ok(ben_, "/push/get_setting.php")["follow"], "1");
  EXPECT_EQ(refusal(ann_, "/push/setting.php", {{"follow", "yes"}}), "invalid follow");
}

TEST_F(Settings, FeedbackNeedsTheSessionAndEndsAtTheThankYouAddress) {
  const std::string form = "/feedback/feedback.php?uid=" + std::to_string(ann_.uid) + "&token=";
  EXPECT_THAT(get(form + ann_.token).body, HasSubstr("<textarea"));
  EXPECT_THAT(get(form + "wrong").body, HasSubstr("invalid token"));
  EXPECT_EQ(refusal(ann_, "/feedback/feedback.php", {{"message", "  "}}), "empty message");
  EXPECT_THAT(get("/feedback/feedback.php?save=1").body, HasSubstr("Thank you"));
}

TEST_F(Settings, TheProfileFaultsBringAboutEachFailurePath) {
  settings_.profileFault = ProfileFault::noUrl;
  restart();
  const Json reply =
      ok(ann_, "/upload/header_upload.php", {{"data", renderSvg(readArt("plain_icon.svg"))}});
  EXPECT_FALSE(reply.contains("url"));
  settings_.profileFault = ProfileFault::fail;
  restart();
  EXPECT_EQ(refusal(ann_, "/users/update_profile.php", {{"username", "Ann"}}),
            "refused for a test");
  settings_.profileFault = ProfileFault::late;
  restart();
  const auto start = std::chrono::steady_clock::now();
  ok(ann_, "/users/update_profile.php", {{"username", "Ann"}});
  EXPECT_GE(std::chrono::steady_clock::now() - start, kLateAnswer);
}

}  // namespace
}  // namespace server
