#include "core/scene_library.h"
#include "store/presents/item_kind.h"
#include "store/space_style.h"
#include "store/stamps/stamp.h"
#include "support/media.h"
#include "support/test_app.h"

namespace vx::store {
namespace {

using test::containing;
using test::Reply;

constexpr auto kList = "/presents/present_list.php";
constexpr auto kShow = "/presents/show.php";
constexpr auto kDownload = "/presents/download.php";
constexpr auto kGenres = "/stamp/my_genre_data.php";

Json rows(const char* comment) {
  return Json::parse(std::string(R"({"presents": [{"presentType": "stamp", "presentID": 3,
      "image": "http://server.test/p.png", "comment": ")") +
                     comment + R"(", "condition": "Share\nit"}]})");
}

std::string present(const std::string& type, const std::string& value, int state,
                    const std::string& more = "") {
  return R"({"presents": {"image": "http://server.test/p.png", "name": "Frogs",
      "detail": "Four frogs", "condition": "Do it", "condition_type": ")" +
         type + R"(", "condition_value": ")" + value + R"("}, "is_downloaded": )" +
         std::to_string(state) + more + "}";
}

struct Presents : test::AppTest {
  Presents() {
    signIn();
    http().serve("/p.png", test::png({120, 120}));
    http().serve("/s.png", test::png({130, 130}));
  }
  void openList() {
    app().get<core::SceneLibrary>().gotoScene(kPresentListPage);
    settle();
  }
  void openPresent(const std::string& reply, const std::string& type = "stamp") {
    http().reply(kShow, reply);
    app().G.DownloadType = type;
    app().G.DownloadID = "3";
    app().get<core::SceneLibrary>().gotoScene(kPresentPage);
    settle();
  }
};

TEST_F(Presents, TheListFollowsTheNewestTabOnly) {
  openList();
  test::SentRequest& first = http().last(kList);
  EXPECT_FALSE(first.has("sort"));
  first.reply(rows("First"));
  waitFor("First");

  tap("tabNewBtn.png");
  tap("tabStampBtn.png");
  const auto pending = http().pending(kList);
  ASSERT_EQ(pending.size(), 2U);
  EXPECT_EQ(pending[0]->field("sort"), "new");
  EXPECT_EQ(pending[1]->field("sort"), "stamp");
  pending[1]->reply(rows("Stamps"));
  pending[0]->reply(rows("Newest"));
  settle();
  EXPECT_TRUE(shows("Stamps"));
  EXPECT_FALSE(shows("Newest"));
  EXPECT_TRUE(shows("Shareit"));  // on one line
  // The first row spans 225 to 365 down the screen, its picture 135 wide and 20 from the left.
  const Rect picture = find("p.png").contentBounds();
  EXPECT_EQ(picture.x, 20);
  EXPECT_EQ(picture.width, 135);
  EXPECT_EQ(picture.center().y, 225 + 70);
  EXPECT_EQ(find("Stamps").contentBounds().x, 186);

  tap("tabTopBtn.png");
  EXPECT_TRUE(http().last(kList).has("sort"));
  EXPECT_EQ(http().last(kList).field("sort"), "");
  http().last(kList).reply(R"({"presents": []})");
  waitFor("PresentPageNothing");
  EXPECT_EQ(find("PresentPageNothing").contentBounds().center().y, app().H / 2);
  EXPECT_LT(find("noPresent.png").contentBounds().bottom(), app().H / 2);
}

TEST_F(Presents, ARowOpensItsPresentAndLeavingForgetsIt) {
  http().reply(kList, rows("Frogs"));
  openList();
  tap("tabStampBtn.png");
  settle();
  http().reply(kShow, present("sns_post", "line", 2));
  tap("Frogs");
  settle();
  EXPECT_EQ(http().last(kShow).field("type"), "stamp");
  EXPECT_EQ(http().last(kShow).field("type_id"), "3");
  EXPECT_TRUE(shows("PresentConditionUnmet"));
  back();
  settle();
  EXPECT_FALSE(app().G.DownloadType.has_value());
  EXPECT_FALSE(app().G.DownloadID.has_value());
  EXPECT_EQ(http().count(kList), 3);  // the list is loaded again
  // Without a sort, which is what the first tab shows.
  EXPECT_FALSE(http().last(kList).has("sort"));
  EXPECT_TRUE(shows("tabTopPushedBtn.png"));
  EXPECT_FALSE(shows("tabStampPushedBtn.png"));
}

TEST_F(Presents, EachRequestCarriesItsFieldsInOrder) {
  openList();
  tap("tabNewBtn.png");
  test::expectFieldOrder(http().last(kList), {"token", "uid", "language", "sort"});
  app().get<core::SceneLibrary>().gotoScene(kStoreListPage);
  tap("tabNewBtn.png");
  test::expectFieldOrder(http().last("/store/list.php"), {"token", "uid", "language", "sort"});
  openPresent(present("sns_post", "line", 0));
  test::expectFieldOrder(http().last(kShow), {"token", "uid", "language", "type", "type_id"});
  http().reply(kDownload, Reply::success());
  tap("PresentDownloadBtn");
  settle();
  test::expectFieldOrder(http().last(kDownload), {"token", "uid", "language", "type", "type_id"});
  // A link from the present's page itself.
  openLink("voxiro://open?page=store&status_type=style&status_id=4");
  settle();
  EXPECT_EQ(http().last("/store/show.php").field("type_id"), "4");
  test::expectFieldOrder(http().last("/store/show.php"),
                         {"token", "uid", "language", "type", "type_id"});

  auto& stamps = get<Stamp>();
  stamps.getAll();
  stamps.genre("7");
  settle();
  test::expectFieldOrder(http().last("/stamp/getMyStampGenre.php"), {"uid", "token"});
  test::expectFieldOrder(http().last("/stamp/getStampGenre.php"), {"uid", "token", "gid"});
}

TEST_F(Presents, TheStateButtonFollowsTheServer) {
  for (const auto& [state, button] : {std::pair{0, "PresentDownloadBtn"},
                                      {1, "PresentDownloaded"},
                                      {2, "PresentConditionUnmet"},
                                      {3, "PresentDownloadBtn"}}) {
    openPresent(present("sns_post", "line", state));
    EXPECT_TRUE(shows(button)) << state;
    EXPECT_FALSE(shows("listenBtn.png"));
    app().get<core::SceneLibrary>().goHome();
    settle();
  }
  std::string stamps = R"(, "sub": [)";
  for (int i = 0; i < 7; ++i)
    stamps += std::string(i ? "," : "") + R"({"image": "http://server.test/s.png"})";
  openPresent(present("sns_post", "line", 0, stamps + "]"));
  EXPECT_EQ(count("s.png"), 7);
}

TEST_F(Presents, ADownloadCountsOnlyWhenTheServerAgrees) {
  openPresent(present("sns_post", "line", 0));
  http().replyOnce(kDownload, Reply::failure("condition not met"));
  tap("PresentDownloadBtn");
  waitFor("PresentDownloadFailed");
  wait(2000);
  EXPECT_TRUE(shows("PresentDownloadBtn"));
  EXPECT_EQ(http().count(kGenres), 0);

  http().fail(kDownload);
  tap("PresentDownloadBtn");
  wait(40'000);  // the frame gives up, and the indicator goes with it
  waitFor("ConnectionError");
  tap("Refresh");
  waitUntilGone("ConnectionError");
  http().reply(kDownload, Reply::success());
  tap("PresentDownloadBtn");
  waitFor("res_YouGotPresent");
  EXPECT_TRUE(shows("PresentDownloaded"));
  EXPECT_EQ(http().count(kGenres), 1);
}

TEST_F(Presents, AFollowIsToastedOnlyWhenItWasNotRefused) {
  for (const bool refused : {true, false}) {
    openPresent(present("follow", "5", 2));
    http().reply("/friendships/create.php",
                 refused ? Reply::failure("invalid uid") : Reply::success());
    http().reply(kShow, present("follow", "5", 0, R"(, "followed": true)"));
    tap("followNoIcon.png");
    settle();
    EXPECT_EQ(http().last("/friendships/create.php").field("uid"), "5");
    EXPECT_EQ(shows("res_Followed"), !refused) << refused;
    wait(2000);
    EXPECT_TRUE(shows("followOnIcon.png"));
    EXPECT_TRUE(shows("PresentDownloadBtn"));
    // With the mark set, the button does nothing.
    tap("followOnIcon.png");
    settle();
    EXPECT_EQ(http().count("/friendships/create.php"), refused ? 1 : 2);
    app().get<core::SceneLibrary>().goHome();
    settle();
  }
}

TEST_F(Presents, ALineShareReloadsThePageOnceAndAStrangeNetworkNamesNoPicture) {
  openPresent(present("sns_post", "line", 2));
  http().reply(kShow, present("sns_post", "line", 0));
  tap("lineNoIcon.png");
  tap("lineNoIcon.png");  // before the reload: nothing
  wait(400);
  settle();
  EXPECT_EQ(http().count(kShow), 2);
  EXPECT_TRUE(shows("PresentDownloadBtn"));
  EXPECT_TRUE(device().openedUrls.back().find("/share/line_share.php") != std::string::npos);
  app().get<core::SceneLibrary>().goHome();
  settle();

  openPresent(present("sns_post", "../../secret", 2));
  EXPECT_TRUE(shows("otherNoIcon.png"));
  tap("otherNoIcon.png");
  settle();
  EXPECT_EQ(http().count(kShow), 3);  // nothing ran, so nothing reloads
}

TEST_F(Presents, AConnectionThatIsMadeAlreadyShowsAsSuchAndDoesNothing) {
  app().userInfoData.connectTwitter = true;
  openPresent(present("sns_connected", "twitter", 2));
  EXPECT_TRUE(shows("PresentConnected"));
  tap("PresentConnected");
  settle();
  EXPECT_EQ(http().count(kShow), 1);
  EXPECT_EQ(views().openWebViews(), 0U);
  app().get<core::SceneLibrary>().goHome();
  settle();

  // LINE is never connected to, so its button offers it and does nothing.
  openPresent(present("sns_connected", "line", 2));
  EXPECT_TRUE(shows("Connect"));
  tap("Connect");
  settle();
  EXPECT_EQ(http().count(kShow), 2);
  EXPECT_EQ(views().openWebViews(), 0U);
}

TEST_F(Presents, AProductShowsWhetherItIsOwned) {
  for (const int owned : {0, 1}) {
    http().reply("/store/show.php", R"({"product": {"image": "http://server.test/p.png",
        "name": "Frogs", "detail": "Four frogs", "price": "120 Melo",
        "sound": "http://server.test/a.m4a"}, "is_downloaded": )" +
                                        std::to_string(owned) + "}");
    app().G.DownloadType = "style";
    app().G.DownloadID = "4";
    app().get<core::SceneLibrary>().gotoScene(kStorePage);
    settle();
    EXPECT_EQ(shows("purchasedBtn"), owned == 1);
    EXPECT_TRUE(shows("120 Melo"));
    EXPECT_TRUE(shows("listenBtn.png"));
    app().get<core::SceneLibrary>().goHome();
    settle();
  }
}

TEST_F(Presents, ALinkNamesThePresentAndARefusalShowsNoEmptyList) {
  http().reply(kShow, present("sns_post", "line", 1));
  openLink("voxiro://open?page=present&status_type=style&status_id=5");
  waitFor("PresentDownloaded");
  EXPECT_EQ(http().last(kShow).field("type"), "style");
  EXPECT_EQ(http().last(kShow).field("type_id"), "5");
  back();
  settle();
  EXPECT_FALSE(app().G.DownloadType.has_value());

  http().reply(kList, Reply::failure("busy"));
  openLink("voxiro://open?page=presentList");
  settle();
  EXPECT_FALSE(shows("PresentPageNothing"));
}

TEST_F(Presents, TheOlderBackgroundAsksOnceForARoomAndEveryTimeForACell) {
  http().reply(
      "/style/get_background.php",
      R"({"style": [{"bgi": "http://server.test/p.png", "index_bgi": "http://server.test/s.png"}]})");
  auto& styles = get<SpaceStyle>();
  const Group parent = stage().newGroup();
  for (int i = 0; i < 2; ++i) {
    styles.showBgi(parent, 3);
    styles.showIndexBgi(parent, 3);
    settle();
  }
  EXPECT_EQ(http().count("/style/get_background.php"), 3);
  EXPECT_EQ(http().last("/style/get_background.php").field("language"), "en");
  EXPECT_EQ(count("p.png"), 2);
  EXPECT_EQ(count("s.png"), 2);
}

TEST_F(Presents, TheOlderStampCacheRefusesIdsThatAreNoNumbers) {
  auto& stamps = get<Stamp>();
  const Group parent = stage().newGroup();
  EXPECT_FALSE(stamps.show(parent, "../5").sound);
  stamps.genre("1&gid=2");
  settle();
  EXPECT_EQ(http().count(), 0);

  http().reply("/stampData.php", R"({"id": 5, "fullPathImage": "http://server.test/s.png",
      "sound_url": "http://server.test/5.m4a"})");
  EXPECT_FALSE(stamps.show(parent, "5").sound);
  settle();
  EXPECT_EQ(http().last("/stampData.php").url.substr(http().last("/stampData.php").url.find('?')),
            "?id=5");
  const StampShown again = stamps.show(parent, "5", false);
  EXPECT_EQ(again.sound, "http://server.test/5.m4a");
  EXPECT_EQ(again.group.numChildren(), 0);
  EXPECT_EQ(stamps.show(parent, "5").group.numChildren(), 1);
}

}  // namespace
}  // namespace vx::store
