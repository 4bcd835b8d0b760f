#include "store/style.h"

#include "support/test_app.h"

namespace vx::store {
namespace {

constexpr char kOne[] = "/style/get_background.php";
constexpr char kAll[] = "/style/get_all_background.php";

Json record(Json id, const std::string& folder = "v1") {
  return Json::object({{"id", id},
                       {"bgi", "http://server.test/" + folder + "/room.png"},
                       {"index_bgi", "http://server.test/" + folder + "/cell.png"}});
}

Json styles(const std::vector<Json>& records, const char* hash = "a") {
  return Json::object({{"style", Json::array(records)}, {"reload_hash", hash}});
}

struct Styles : test::AppTest {
  Styles() {
    signIn();
    http().reply(kOne, styles({record(3)}));
    http().serve("/v1/room.png", test::png({640, 300}));
    http().serve("/v1/cell.png", test::png({618, 148}));
  }

  Style& style = get<Style>();
  Group page = stage().newGroup();
};

TEST_F(Styles, AFetchedRoomStandsOnItsOriginAndACachedOneHangsFromItAtOnce) {
  EXPECT_EQ(style.styleShow(page, 0).numChildren(), 0);
  const Group fetched = style.styleShow(page, 3);
  settle();
  EXPECT_EQ(fetched.bounds(), Rect(0, -300, 640, 300));
  EXPECT_LT(fetched.children().at(0).alpha(), 1);

  const Group cached = style.styleShow(page, 3);
  EXPECT_EQ(cached.bounds(), Rect(0, 0, 640, 300));
  EXPECT_EQ(cached.children().at(0).alpha(), 1);
  EXPECT_EQ(http().count(kOne), 1);
}

TEST_F(Styles, ADamagedCacheIsFetchedAgainAndABadReplyStoresNothing) {
  files().writeText("styleText/3.txt", "{broken");
  http().replyOnce(kOne, test::Reply::failure());
  style.styleShow(page, 3);
  settle();
  EXPECT_FALSE(files().checkDocument("styleText/3.txt"));

  style.styleShow(page, 3).removeSelf();
  settle();
  files().deleteDocument("styleImage/room.png");
  const Group group = style.styleShow(page, 3);
  settle();
  EXPECT_EQ(group.numChildren(), 1);
  EXPECT_EQ(http().count(kOne), 3);
}

TEST_F(Styles, AnOwnCellPictureReplacesThePlainOneOnlyWhenItArrives) {
  style.indexShow(page, 0, "");
  settle();
  EXPECT_EQ(http().last(kOne).field("type"), "1");

  http().serve("/own.png", test::png({618, 200}));
  http().fail("/lost.png");
  const Group own = style.indexShow(page, 0, "http://server.test/own.png");
  const Group lost = style.indexShow(page, 0, "http://server.test/lost.png");
  EXPECT_EQ(own.height(), 148);
  wait(2000);
  ASSERT_EQ(own.numChildren(), 1);
  EXPECT_EQ(own.children()[0].height(), 200);
  EXPECT_EQ(lost.height(), 148);
}

TEST_F(Styles, AGroupRoomsStyleIsAskedForOnce) {
  style.showBgi(page, 3);
  settle();
  EXPECT_EQ(style.showBgi(page, 3).bounds(), Rect(0, 0, 640, 300));
  EXPECT_EQ(http().count(kOne), 1);
  // Behind the request frame's own token.
  using Names = std::vector<std::string>;
  EXPECT_EQ(http().last(kOne).order, Names({"token", "uid", "type", "token"}));
  style.styleShow(page, 4);
  EXPECT_EQ(http().last(kOne).order, Names({"token", "token", "uid", "type"}));
}

TEST_F(Styles, ANewCatalogueReplacesTheCachedPicturesThatMoved) {
  const auto refresh = [&](const Json& reply) {
    http().replyOnce(kAll, reply);
    style.fetchStyle();
    settle();
    return style.styleShow(page, 3).height();
  };
  style.styleShow(page, 3);
  http().serve("/v2/room.png", test::png({640, 500}));
  files().writeText("secret.txt", "{}");

  EXPECT_EQ(refresh(styles({record(3)}, "a")), 300);
  EXPECT_EQ(refresh(styles({record(3, "v2")}, "a")), 300);
  EXPECT_EQ(refresh(styles({record("3", "v2"), record(4), record("../secret"), record("styleHash")},
                           "b")),
            500);
  EXPECT_EQ(files().list("styleText"), (std::vector<std::string>{"3.txt", "styleHash.txt"}));
  EXPECT_EQ(files().readText("styleText/styleHash.txt"), R"({"hash":"b"})");
  EXPECT_EQ(files().readText("secret.txt"), "{}");
}

TEST_F(Styles, TheCacheFoldersAreMadeAgainWhereTheyHaveGone) {
  files().deleteDocument("styleIndex");
  files().writeText("styleText/3.txt", "damaged");
  style.newCreateDirectory();
  EXPECT_TRUE(files().existsDirectory("styleIndex"));
  EXPECT_EQ(files().readText("styleText/3.txt"), "damaged");  // what is there stays
}

}  // namespace
}  // namespace vx::store
