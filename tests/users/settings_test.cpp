#include <gmock/gmock.h>

#include "avatar/avatar.h"
#include "contracts/players.h"
#include "core/scene_library.h"
#include "support/media.h"
#include "support/test_app.h"
#include "users/lists/user_search_page.h"
#include "users/settings/account_settings.h"
#include "users/settings/my_profile_view.h"

namespace vx::test {
namespace {

constexpr auto kUpdate = "/users/update_profile.php";
constexpr auto kBadgeUpload = "/upload/userimage_upload.php";
constexpr auto kHeaderUpload = "/upload/header_upload.php";
constexpr auto kBadgeUrl = "http://server.test/media/badge-new.png";
constexpr auto kHeaderUrl = "http://server.test/media/header-new.png";

Json urlReply(const std::string& url) { return Json::object({{"status", "OK"}, {"url", url}}); }

// The position of a field in a multipart body; npos when it was not sent.
std::size_t placeOf(const SentRequest& request, const std::string& name) {
  return request.body.find("name=\"" + name + "\"");
}

struct Start : Scene {};

struct AccountSettings : AppTest {
  AccountSettings() {
    signIn(Json::object({{"userbackground_url", ""}}));
    scenes().add("start", [] { return std::make_unique<Start>(); });
    open("start");
    app().G.nowPage = "lib.userpageCreate";
    files().writeText("guestUserInfo.txt", R"({"uid": 1, "badge_url": ""})");
    http().serve("/media/badge-new.png", png());
    http().serve("/media/header-new.png", png());
  }

  void openOverlay() {
    users::createProfilePage(app());
    wait(500);
  }

  void pick(const char* row) {
    tap(row);
    tap("ChooseFromAlbum");
    wait(200);
    device().pick(fileOutside("photo.png", png({800, 600})));
    wait(400);
  }

  void rename(const std::string& name) {
    tap("Tester");
    type(name);
    tap("Done");
    wait(300);
  }
};

TEST_F(AccountSettings, ASaveUploadsBothPicturesAndSendsOneUpdateThenCloses) {
  openOverlay();
  EXPECT_EQ(app().G.nowPage, "myProfileSettingPage");
  pick("HeaderPhoto");
  pick("BadgePhoto");
  rename("Ann");
  tap("Save");
  wait(0);
  ASSERT_EQ(http().pending(kBadgeUpload).size(), 1U);
  SentRequest& header = http().last(kHeaderUpload);
  EXPECT_EQ(header.field("userId"), "1");
  EXPECT_EQ(header.files.at("data").contentType, "image/jpeg");
  EXPECT_THAT(header.files.at("data").filename, testing::EndsWith("userHeaderShot.jpg"));
  header.reply(urlReply(kHeaderUrl));
  EXPECT_EQ(http().count(kUpdate), 0);
  http().last(kBadgeUpload).reply(urlReply(kBadgeUrl));

  SentRequest& update = http().last(kUpdate);
  EXPECT_EQ(update.field("username"), "Ann");
  EXPECT_EQ(update.field("badge_url"), kBadgeUrl);
  EXPECT_EQ(update.field("userbackground_url"), kHeaderUrl);
  EXPECT_TRUE(update.has("profile"));
  const std::vector<std::size_t> order{
      placeOf(update, "token"),     placeOf(update, "uid"),
      placeOf(update, "language"),  placeOf(update, "username"),
      placeOf(update, "badge_url"), placeOf(update, "userbackground_url"),
      placeOf(update, "profile")};
  EXPECT_TRUE(std::ranges::is_sorted(order));
  update.reply(Reply::success());
  wait(500);

  EXPECT_FALSE(shows("AccountSettings"));
  EXPECT_EQ(app().G.nowPage, "lib.userpageCreate");
  EXPECT_EQ(app().userInfoData.badge_url, kBadgeUrl);
  EXPECT_EQ(files().readText("1/userIconUrl.txt"), kBadgeUrl);
  EXPECT_EQ(files().readText("1/userHeadderUrl.txt"), kHeaderUrl);
  EXPECT_EQ(Json::parse(*files().readText("guestUserInfo.txt"))["badge_url"].textOr(), kBadgeUrl);
}

// Whatever goes wrong, the overlay stays with the edits, the session record is as before, nothing
// is written, and Save can be pressed again.
TEST_F(AccountSettings, AFailedSaveChangesNothingAndCanBeTriedAgain) {
  const std::vector<std::pair<const char*, std::function<void(AccountSettings&)>>> failures{
      {"a refused update",
       [](AccountSettings& t) {
         t.http().last(kUpdate).reply(Reply::failure("username too long"));
       }},
      {"an upload without url",
       [](AccountSettings& t) {
         t.http().last(kBadgeUpload).reply(Json::object({{"status", "OK"}}));
       }},
      {"a lost upload", [](AccountSettings& t) { t.http().last(kBadgeUpload).fail(); }},
      {"an upload that never answers", [](AccountSettings& t) { t.wait(130'000); }},
  };
  for (const auto& [what, fail] : failures) {
    SCOPED_TRACE(what);
    signIn(Json::object({{"userbackground_url", ""}}));
    openOverlay();
    const bool uploads = std::string_view(what).find("upload") != std::string_view::npos;
    if (uploads) pick("BadgePhoto");
    rename("Ann");
    http().stall(kBadgeUpload);
    tap("Save");
    wait(0);
    fail(*this);
    wait(1500);
    EXPECT_TRUE(shows("AccountSettings"));
    EXPECT_EQ(app().userInfoData.username, "Tester");
    EXPECT_EQ(app().userInfoData.badge_url, "");
    EXPECT_FALSE(files().readText("1/userIconUrl.txt"));
    EXPECT_EQ(app().G.nowPage, "myProfileSettingPage");

    const int sent = http().count(uploads ? kBadgeUpload : kUpdate);
    tap("Save");
    wait(0);
    EXPECT_EQ(http().count(uploads ? kBadgeUpload : kUpdate), sent + 1);
    back();
    wait(500);
  }
}

TEST_F(AccountSettings, ASecondSaveIsIgnoredAndALateReplyClosesOnlyTheOverlay) {
  bool pageBelowClosed = false;
  const auto entry = get<core::BackLibrary>().save(lifetime(), [&] { pageBelowClosed = true; });
  openOverlay();
  rename("Ann");
  tap("Save");
  tap("Save");
  wait(0);
  EXPECT_EQ(http().count(kUpdate), 1);
  back();
  wait(500);
  EXPECT_FALSE(shows("AccountSettings"));
  http().last(kUpdate).reply(Reply::success());
  wait(500);
  EXPECT_FALSE(pageBelowClosed);
  EXPECT_EQ(app().G.nowPage, "lib.userpageCreate");
  // The closed overlay heard no answer, so the record keeps what the server surely has.
  EXPECT_EQ(app().userInfoData.username, "Tester");
}

TEST_F(AccountSettings, NamesAreCountedInCharactersAndRefusedOutsideTheLimits) {
  openOverlay();
  std::string kana;
  for (int i = 0; i < 20; ++i) kana += "あ";
  rename(kana);
  EXPECT_FALSE(shows("Done"));
  EXPECT_TRUE(shows(containing("ああああ")));

  tap(containing("ああああ"));
  wait(300);
  ASSERT_TRUE(shows("Done"));
  type(kana + "い");
  EXPECT_TRUE(shows("NumberOfCharactersIsOver"));
  tap("Done");
  EXPECT_TRUE(shows("Done"));
  type("");
  EXPECT_TRUE(shows("0/20"));  // until the editing ends or Done is tapped
  tap("Done");
  EXPECT_TRUE(shows("PleaseInputYourName"));
  back();  // the editor's close keeps the empty name and shows it
  wait(300);
  tap("Save");
  wait(0);
  EXPECT_TRUE(shows("PleaseInputYourName"));
  EXPECT_EQ(http().count(kUpdate), 0);
}

TEST_F(AccountSettings, AStoredTextOverTheLimitIsRefusedUntilItIsShortened) {
  signIn(Json::object({{"profile", std::string(161, 'x')}}));
  openOverlay();
  tap("Save");
  wait(0);
  EXPECT_TRUE(shows(containing("CharactersOrLess_2")));
  EXPECT_EQ(http().count(kUpdate), 0);
}

// The name row keeps a stored name on one line, and the account row's text is the same in every
// language.
TEST_F(AccountSettings, TheRowsShowTheNameOnOneLineAndTheAccountRowAsItStands) {
  signIn(Json::object({{"username", "Ann\nLee"}}));
  openOverlay();
  EXPECT_TRUE(shows("AnnLee"));
  EXPECT_TRUE(shows("アカウント登録・ログアウト"));
}

TEST_F(AccountSettings, APickThatSavesNoPictureUploadsNothing) {
  openOverlay();
  tap("BadgePhoto");
  tap("ChooseFromAlbum");
  wait(200);
  device().pick(fileOutside("broken.png", "not a picture"));
  wait(400);
  EXPECT_TRUE(shows("PictureUnreadable"));
  wait(1500);
  tap("Save");
  wait(0);
  EXPECT_EQ(http().count(kBadgeUpload), 0);
  EXPECT_EQ(http().count(kUpdate), 1);
  EXPECT_FALSE(http().last(kUpdate).has("badge_url"));
}

TEST_F(AccountSettings, TheOwnProfileCardShowsTheSessionRecordAndClosesWithBack) {
  signIn(Json::object({{"profile", "I sing."}}));
  http().serve("/media/tester-header.png", png({640, 550}, {60, 120, 230}));
  http().serve("/part.png", png());
  std::vector<Json> face;
  for (const char* slot : {"eyes", "nose", "mouth"}) {
    face.push_back(Json::object({{"type", "image"},
                                 {"name", slot},
                                 {"image_url", "https://server.test/part.png"},
                                 {"contentWidth", 50},
                                 {"contentHeight", 50}}));
  }
  http().reply("/avatar/get_avatar.php", Json::object({{"contents", Json::array(face).dump()}}));
  users::showMyProfile(app());
  wait(500);
  EXPECT_TRUE(shows("Profile"));
  EXPECT_TRUE(shows("@tester"));
  EXPECT_TRUE(shows("I sing."));
  EXPECT_FALSE(shows("ProfileDetail"));
  // The header is its square, cut to the band under the title bar, whose close button it leaves.
  const Rect header = find("tester-header.png").contentBounds();
  EXPECT_EQ(header, Rect(0, 10, 640, 640));
  // The figure stands where an actor placed at (0.35 W, SH + 260) stands.
  const Group room = stage().newGroup();
  room.setVisible(false);
  avatar::Avatar reference(app(), {.scale = 0.15, .position = {0.35 * W, SH + 260}});
  reference.create(room, {.uid = UserId(1)});
  settle();
  // The figure group is as far above its eyes in both, and stands at the same place.
  DisplayObject card = find("part.png");
  for (DisplayObject eyes = reference.view().figure().part("eyes");
       eyes && eyes != reference.group(); eyes = eyes.parent()) {
    card = card.parent();
  }
  EXPECT_EQ(card.position(), reference.group().position());
  EXPECT_NEAR(card.contentBounds().center().y, SH + 260, 2);  // it moves a little
  tap({40, SH + 33});
  wait(500);
  EXPECT_FALSE(shows("I sing."));
}

TEST_F(AccountSettings, TheCardSaysThatAnAbsentProfileTextIsToComeAndShowsAnEmptyOneAsNothing) {
  signIn(Json::parse(R"({"profile": null})"));
  users::showMyProfile(app());
  wait(500);
  EXPECT_TRUE(shows("ProfileDetail"));
  back();
  wait(500);
  signIn(Json::object({{"profile", ""}}));
  users::showMyProfile(app());
  wait(500);
  EXPECT_TRUE(shows("@tester"));
  EXPECT_FALSE(shows("ProfileDetail"));
}

// The mini-player bar of a playlist stays usable over both.
TEST_F(AccountSettings, TheOverlayAndTheCardBringThePlaylistBarToTheFront) {
  const Json playlist = Json::object({{"playlist_id", "3"}, {"title", "No. 3"}});
  http().reply("/playlist/playlist_view.php",
               Json::object({{"playlist", Json::array({playlist})}}));
  http().reply(
      "/playlist/playlist_play.php",
      Json::object(
          {{"playlist",
            Json::object(
                {{"voice",
                  Json::array({Json::object(
                      {{"track", 1}, {"status", "http://server.test/3.wav"}, {"duration", 60}})})},
                 {"voice_num", 1}})}}));
  http().serve("/3.wav", toneWav(60));
  get<contracts::Players>().openPlaylist(PlaylistId(3));
  settle();
  back();
  settle();
  const Group bar = get<contracts::Players>().pl_bgGroup();
  ASSERT_TRUE(bar);
  const auto layerOf = [bar](const DisplayObject& object) {
    const auto layers = bar.parent().children();
    return std::ranges::find(layers, object) - layers.begin();
  };
  for (const bool card : {false, true}) {
    SCOPED_TRACE(card ? "card" : "overlay");
    card ? users::showMyProfile(app()) : users::createProfilePage(app());
    wait(500);
    const DisplayObject sheet = find(card ? "Profile" : "AccountSettings");
    DisplayObject top = sheet;
    while (top && top.parent() != bar.parent()) top = top.parent();
    ASSERT_TRUE(top);
    EXPECT_GT(layerOf(bar), layerOf(top));
    back();
    wait(500);
  }
}

// The files that a save leaves for the next start are read once and never taken for the icon.
TEST_F(AccountSettings, TheNextStartReadsTheSavedUrlsOnceAndKeepsTheIcon) {
  files().writeText("1/userIconUrl.txt", kBadgeUrl);
  files().writeText("1/userHeadderUrl.txt", kHeaderUrl);
  startSignedIn();
  EXPECT_EQ(app().userInfoData.userImageUrl, "http://server.test/media/tester.png");
  EXPECT_EQ(app().userInfoData.userBackgroundUrl, kHeaderUrl);
  EXPECT_FALSE(files().readText("1/userIconUrl.txt"));
  EXPECT_FALSE(files().readText("1/userHeadderUrl.txt"));
}

Json trendUser(int uid, bool following) {
  return Json::object({{"uid", uid},
                       {"username", "User " + std::to_string(uid)},
                       {"alias", uid == 2 ? Json() : Json("u" + std::to_string(uid))},
                       {"following", following}});
}

struct TrendUsers : AccountSettings {};

// The list comes once the scene has slid in, of the tab chosen by then; a scene left sooner asks
// for nothing.
TEST_F(TrendUsers, TheFirstListWaitsHalfASecondAndShowsTheTabChosenMeanwhile) {
  const auto asked = [this](bool trend) {
    int count = 0;
    for (const SentRequest* sent : http().sent("/friendships/recommend.php")) {
      count += sent->has("category") == trend;
    }
    return count;
  };
  get<core::SceneLibrary>().saveScene({"start"});
  open(users::kUserSearchPage);
  wait(100);
  back();
  wait(1000);
  EXPECT_EQ(http().count("/friendships/recommend.php"), 0);

  app().G.target_uid = {UserId(7)};
  open(users::kUserSearchPage);
  wait(100);
  tap("Trending");
  wait(0);
  EXPECT_EQ(asked(true), 1);
  EXPECT_TRUE(app().G.target_uid.empty());
  wait(500);
  EXPECT_EQ(asked(true), 2);
  EXPECT_EQ(asked(false), 0);
  tap("PopularNow");
  wait(0);
  EXPECT_EQ(asked(false), 1);
}

TEST_F(TrendUsers, ACategoryListsAllItsUsersWithNoToggleOnTheOwnRow) {
  std::vector<Json> users{trendUser(1, false)};
  for (int uid = 2; uid <= 12; ++uid) users.push_back(trendUser(uid, false));
  http().reply(
      "/friendships/recommend.php",
      Json::object({{"users", Json::array({Json::object(
                                  {{"title", "Singers"}, {"users", Json::array(users)}})})},
                    {"next_page", 0}}));
  http().reply("/users/show.php", Json::object({{"profile", trendUser(3, true)}}));
  open(users::kUserSearchPage);
  wait(600);
  tap("Trending");
  wait(500);
  EXPECT_EQ(count(containing("User ")), 5);
  tap("ViewAll");
  wait(500);
  EXPECT_EQ(scene(), users::kTrendUserPage);
  EXPECT_TRUE(shows("Singers"));
  // Every row has its toggle but the own, the first.
  EXPECT_TRUE(shows("User 1"));
  EXPECT_EQ(count("followOffBtn.png"), count(containing("User ")) - 1);
  EXPECT_TRUE(shows("@"));

  tap(nth(1, "followOffBtn.png"));
  wait(0);
  EXPECT_NE(http().last("/friendships/create.php").field("uid"), "1");
  tap("User 4");
  wait(1500);
  back();
  wait(1500);
  EXPECT_EQ(scene(), users::kTrendUserPage);
  EXPECT_EQ(count("followOnBtn.png"), 1);
  scrollTo("User 12");
}

}  // namespace
}  // namespace vx::test
