// The favourites page, with posts of both kinds and without any.
#include "contracts/users.h"
#include "tour/tour.h"

namespace vx::test {
namespace {

TEST_P(Tour, Favorites) {
  Phone& phone = newUser(say("あん", "Ann"));
  phone.tap("HomeTabTimeline");
  wait(2500);
  phone.tap(nth(0, "timeline/goodicon.png"));
  settle();
  // The voices of a sample space, favourited in its room.
  const Json spaces = post(phone, "/openspace/new_spaces.php", {{"page", "1"}})["spaces"];
  const std::string sid = spaces.at(spaces.size() - 1)["sid"].textOr();
  const Json tweets = post(phone, "/openspace/get_tweets_desc2.php", {{"sid", sid}})["tweets"];
  for (std::size_t i = 0; i < std::min<std::size_t>(3, tweets.size()); ++i) {
    post(phone, "/openspace/favorite.php", {{"tweet_id", tweets.at(i)["tweet_id"].textOr()}});
  }

  fromHome(phone);
  phone.get<contracts::Users>().openUserPage(UserId(std::stoll(phone.uid())));
  settle();
  phone.scrollTo("AllFavorites");
  phone.tap("AllFavorites");
  shot("favorites-timeline", 3000);
  phone.tap("Space");
  shot("favorites-space", 2000);
  phone.tap(nth(0, "Btn/normalLongPlayBtn.png"));
  shot("favorites-space-playing", 1000);
}

TEST_P(Tour, FavoritesEmpty) {
  Phone& phone = newUser(say("あん", "Ann"));
  fromHome(phone);
  phone.get<contracts::Users>().openUserPage(UserId(std::stoll(phone.uid())));
  settle();
  phone.scrollTo("AllFavorites");
  phone.tap("AllFavorites");
  shot("favorites-empty", 2000);
  phone.tap("Space");
  shot("favorites-space-empty", 2000);
}

}  // namespace
}  // namespace vx::test
