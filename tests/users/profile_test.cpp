#include "contracts/users.h"
#include "core/scene_library.h"
#include "recorder.h"
#include "support/media.h"
#include "support/test_app.h"
#include "users/profile/mini_user_page_view.h"
#include "users/profile/profile_view.h"
#include "users/profile/user_model.h"
#include "users/user_scene.h"

namespace vx::test {
namespace {

using Cache = contracts::Users::ProfileCache;

constexpr auto kShow = "/users/show.php";
constexpr auto kBadge = "https://server.test/media/badge.png";

// The header of the left menu off Android, where it has the bio's page.
struct Header : AppTest {
  Header() : AppTest({.platform = PlatformKind::ios}) {
    http().serve("/media/badge.png", png());
    http().reply("/timeline/user_timeline.php", Json::object({{"tweets", Json::array()}}));
  }

  void draw() {
    holder.removeSelf();
    holder = stage().newGroup();
    users::ProfileView::create(app(), holder, users::ownProfile(app()),
                               {.pageName = users::ProfileViewOptions::Page::myProfile,
                                .maxWidth = 555,
                                .maxHeight = 400});
    settle();
  }

  void turnToBio() {
    drag({500, 300}, {-100, 0});
    settle();
  }

  Group holder;
};

TEST_F(Header, SaysThatAnAbsentBioIsToComeAndShowsAnEmptyOneAsNothing) {
  signIn(Json::parse(R"({"profile": null})"));
  draw();
  turnToBio();
  EXPECT_TRUE(shows("ProfileDetail"));

  signIn(Json::object({{"profile", ""}}));
  draw();
  EXPECT_TRUE(shows("@tester"));
  turnToBio();
  EXPECT_FALSE(shows("ProfileDetail"));
}

TEST_F(Header, DrawsTheNameOverItsShadowAndTheBadgeInItsFrame) {
  signIn();
  draw();
  ASSERT_EQ(count("Tester"), 2);
  const Rect plain = find("Tester").contentBounds();
  EXPECT_FALSE(shows("ver3_image/userBackground.png"));

  // The first try finds no file, and the second draws it.
  signIn(Json::object({{"badge_url", kBadge}}));
  http().replyOnce("/media/badge.png", Reply::transportError());
  draw();
  EXPECT_TRUE(shows("ver3_image/userBackground.png"));
  const Rect besideBadge = find("Tester").contentBounds();
  EXPECT_NEAR(besideBadge.x - plain.x, 100, 0.5);
  EXPECT_NEAR(besideBadge.y, plain.y, 0.5);
}

TEST_F(Header, GivesUpOnABadgeThatNeverComes) {
  signIn(Json::object({{"badge_url", kBadge}}));
  http().fail("/media/badge.png");
  draw();
  wait(1000);
  EXPECT_FALSE(shows("ver3_image/userBackground.png"));
  EXPECT_EQ(http().count("/media/badge.png"), 6);
}

TEST_F(Header, HandsTheOpenersListParametersOnAndBack) {
  signIn();
  http().replyWith(kShow, [](const SentRequest& request) {
    return Json::object({{"profile", Json::object({{"uid", std::stoi(request.field("uid"))},
                                                   {"username", "Other"},
                                                   {"alias", "other"},
                                                   {"following", 0}})}});
  });
  std::vector<Json> below;
  std::vector<Json> lists;
  scenes().add("start", [&] { return std::make_unique<Recorder>(app(), "start", below); });
  scenes().add(users::kFollowPage,
               [&] { return std::make_unique<Recorder>(app(), users::kFollowPage, lists); });
  open("start");

  const Json row = Json::object({{"uid", 2}, {"username", "Other"}});
  users::openForUser(app(), users::kUserPage, UserId(2),
                     Json::object({{"paramsData", row}, {"list_uid", "2,3"}}));
  wait(1500);
  tap("follower_page");
  wait(1500);
  ASSERT_EQ(lists.size(), 1U);
  EXPECT_EQ(lists.back()["paramsData"], row);
  back();
  wait(1500);
  back();
  wait(1500);
  ASSERT_EQ(below.size(), 2U);
  EXPECT_EQ(below.back()["paramsData"], row);
  EXPECT_EQ(below.back()["list_uid"].textOr(), "2,3");
}

struct MiniCard : AppTest {
  MiniCard() { signIn(); }

  contracts::Users& users() { return get<contracts::Users>(); }
  users::UserModels& caches() { return get<users::UserModels>(); }

  void replyProfile(const Json& fields) {
    Json profile = Json::object({{"uid", 2}, {"username", "Mina"}, {"following", 0}});
    for (const auto& [key, value] : fields.members()) profile = profile.with(key, value);
    http().reply(kShow, Json::object({{"profile", profile}}));
  }
};

TEST_F(MiniCard, AvatarsAndBubblesFillItFromTheUserPagesCache) {
  replyProfile(Json::object({{"username", "From the page"}}));
  caches().userPage.getUserInfo(UserId(2), lifetime(), [](const users::CachedProfile*) {});
  settle();
  users().setUserInfo(UserId(2), {.username = "From a room"});

  http().stall(kShow);
  users().toggleMiniUserPage(UserId(2), Cache::userPage);
  settle();
  EXPECT_TRUE(shows("From the page"));
  EXPECT_FALSE(shows("From a room"));
  users().closeMiniUserPage();
  settle();

  users().toggleMiniUserPage(UserId(2));
  settle();
  EXPECT_TRUE(shows("From a room"));
}

TEST(MiniCardTextBlock, StandsHigherTheTallerTheBio) {
  const std::pair<double, double> kPlaces[] = {{0, 276},  {34.9, 276}, {35, 250}, {64.9, 250},
                                               {65, 235}, {97.9, 235}, {98, 230}, {400, 230}};
  for (const auto& [height, y] : kPlaces) EXPECT_EQ(users::miniCardTextY(height), y) << height;
}

TEST_F(MiniCard, PlacesTheTextsByTheBioAndMakesRoomForABadge) {
  const auto nameOnCard = [&](const Json& fields) {
    replyProfile(fields);
    users().toggleMiniUserPage(UserId(2));
    settle();
    const Rect name = find("Mina").contentBounds();
    users().closeMiniUserPage();
    settle();
    return name;
  };
  const Rect oneLine = nameOnCard(Json::object({{"profile", "Hello."}}));
  const Rect fourLines = nameOnCard(Json::object({{"profile", "Line\nline\nline\nline"}}));
  EXPECT_NEAR(oneLine.y - fourLines.y, 276 - 230, 0.5);

  http().serve("/media/badge.png", png());
  const Rect besideBadge = nameOnCard(Json::object({{"profile", "Hello."}, {"badge_url", kBadge}}));
  EXPECT_NEAR(besideBadge.x - oneLine.x, 104, 0.5);
}

}  // namespace
}  // namespace vx::test
