// The banner and the two drawers.
#include "tour/tour.h"

namespace vx::test {
namespace {

TEST_P(Tour, Notices) {
  Phone& phone = newUser(say("あん", "Ann"));
  phone.tap("rightMenuBtn.png");
  shot("notices-empty");
  phone.back();

  const Account ben = newAccount(say("べんじゃみん", "Benjamin"));
  const auto follow = [&](const Account& user) {
    post(user, "/friendships/create.php", {{"my_uid", user.uid()}, {"uid", phone.uid()}});
  };
  follow(ben);
  phone.waitFor("banner");
  shot("banner");

  // A space notice, whose text is the app's own.
  post(phone, "/friendships/create.php", {{"my_uid", phone.uid()}, {"uid", ben.uid()}});
  post(ben, "/openspace/create.php", {{"title", say("朝の部屋", "Morning room")}, {"type", "1"}});

  const std::string sid =
      post(phone, "/openspace/create.php",
           {{"title", say("夜ふかしの部屋", "Night owls")}, {"type", "1"}})["sid"]
          .textOr();
  const std::string voice =
      post(
          phone, "/voice/tts.php",
          {{"userId", phone.uid()}, {"text", "Hello"}, {"voice", "mei"}, {"lang", "en"}})["abs_url"]
          .textOr();
  const Json spacePost = post(phone, "/openspace/post.php",
                              {{"sid", sid}, {"type", "0"}, {"status", voice}, {"duration", "3"}});
  for (const Account& fan : {ben, newAccount("Cy"), newAccount("Di")}) {
    post(fan, "/openspace/favorite.php", {{"tweet_id", spacePost["tweet_id"].textOr()}});
  }
  phone.restart();
  phone.waitFor("notice badge");
  phone.tap("rightMenuBtn.png");
  constexpr double kBannersEnd = 15'000;
  shot("notices", kBannersEnd);
  phone.tap("push_good.png");
  shot("notice-space-post", 1500);
}

TEST_P(Tour, LeftMenu) {
  Phone& phone = newUser(say("あん", "Ann"));
  phone.tap("leftMenuBtn.png");
  shot("left-menu", 2000);
  phone.scrollTo("leftMenu/LightMode.png");
  shot("left-menu-end");
}

}  // namespace
}  // namespace vx::test
