#include <regex>

#include "server/fixture.h"
#include "server/media/picture.h"
#include "server/media/sound.h"
#include "server/util/crypto.h"

namespace server {
namespace {

class StoreTest : public ServerTest {
 protected:
  static Form item(const Json& type, const Json& id) { return {{"type", type}, {"type_id", id}}; }
  Json showPresent(const Json& type, const Json& id) {
    return ok(ann_, "/presents/show.php", item(type, id));
  }
  std::vector<Json> genreIds() {
    std::vector<Json> ids;
    const Json genres = ok(ann_, "/stamp/my_genre_data.php")["data"];
    for (const Json& genre : genres) ids.push_back(genre["id"]);
    return ids;
  }

  Account ann_ = signUp("Ann");
};

TEST_F(StoreTest, TheListsFollowTheSortAndTheLanguage) {
  const auto types = [&](const std::string& path, const char* key, const char* sort) {
    std::vector<std::string> found;
    const Json rows = ok(ann_, path, {{"language", "en"}, {"sort", sort}})[key];
    for (const Json& row : rows) {
      found.push_back(row.at(std::string(key) == "presents" ? "presentType" : "purchaseType"));
    }
    return found;
  };
  using V = std::vector<std::string>;
  EXPECT_EQ(types("/presents/present_list.php", "presents", ""), (V{"stamp", "style", "other"}));
  EXPECT_EQ(types("/presents/present_list.php", "presents", "new"), (V{"stamp", "style", "other"}));
  EXPECT_EQ(types("/presents/present_list.php", "presents", "style"), V{"style"});
  EXPECT_EQ(types("/store/list.php", "purchases", "stamp"), (V{"stamp", "stamp", "stamp"}));
  EXPECT_EQ(types("/store/list.php", "purchases", "other"), V{"other"});
  EXPECT_EQ(types("/store/list.php", "purchases", "new").front(), "style");

  const Json ja =
      ok(ann_, "/store/list.php", {{"language", "ja"}, {"sort", ""}})["purchases"].at(0);
  const Json en =
      ok(ann_, "/store/list.php", {{"language", "en"}, {"sort", ""}})["purchases"].at(0);
  EXPECT_EQ(ja["comment"], "かえるのスタンプ");
  EXPECT_EQ(en["comment"], "Frog stamps");
  EXPECT_EQ(en["price"], "120 Melo");
  EXPECT_TRUE(pictureSize(get(en["image"]).body));
}

TEST_F(StoreTest, APresentComesOnceItsShareIsRecorded) {
  Json page = showPresent("stamp", 3);
  EXPECT_EQ(page["is_downloaded"], 2);
  EXPECT_EQ(page["presents"]["condition_type"], "sns_post");
  EXPECT_EQ(page["presents"]["condition_value"], "line");
  EXPECT_EQ(page["sub"].size(), 4);
  EXPECT_TRUE(decodeSound(get(page["presents"]["sound"]).body));
  EXPECT_EQ(refusal(ann_, "/presents/download.php", item("stamp", 3)), "condition not met");
  EXPECT_EQ(genreIds().size(), 2);

  // A share of another present does not count.
  get("/share/line_share.php?type=present&status=5&token=" + ann_.token +
      "&uid=" + std::to_string(ann_.uid));
  EXPECT_EQ(showPresent("stamp", 3)["is_downloaded"], 2);
  get("/share/line_share.php?type=present&status=3&token=" + ann_.token +
      "&uid=" + std::to_string(ann_.uid));
  EXPECT_EQ(showPresent("stamp", 3)["is_downloaded"], 0);
  ok(ann_, "/presents/download.php", item("stamp", 3));
  EXPECT_EQ(refusal(ann_, "/presents/download.php", item("stamp", 3)), "already downloaded");
  EXPECT_EQ(showPresent("stamp", 3)["is_downloaded"], 1);
  EXPECT_EQ(genreIds(), (std::vector<Json>{1, 2, 3}));
  EXPECT_EQ(ok(ann_, "/store/show.php", item("stamp", 3))["is_downloaded"], 1);
  EXPECT_EQ(ok(signUp("Bob"), "/store/show.php", item("stamp", 3))["is_downloaded"], 0);
  EXPECT_EQ(ok(ann_, "/stamp/getStampGenre.php", {{"gid", 3}})["data"].size(), 4);
}

TEST_F(StoreTest, FollowAndConnectionAreAskedOfTheServer) {
  Json page = showPresent("style", 5);
  EXPECT_EQ(page["followed"], false);
  EXPECT_EQ(page["sub"].size(), 0);
  EXPECT_FALSE(page["presents"].contains("sound"));
  const Json sample = page["presents"]["condition_value"];
  ok(ann_, "/friendships/create.php", {{"my_uid", ann_.uid}, {"uid", sample}});
  page = showPresent("style", 5);
  EXPECT_EQ(page["followed"], true);
  EXPECT_EQ(page["is_downloaded"], 0);

  EXPECT_EQ(showPresent("other", 1)["is_downloaded"], 2);
  EXPECT_EQ(refusal(ann_, "/presents/download.php", item("other", 1)), "condition not met");
  EXPECT_EQ(refusal(ann_, "/presents/show.php", item("stamp", 1)), "invalid type_id");
  EXPECT_EQ(refusal(ann_, "/store/show.php", item("stamp", "x")), "invalid type_id");
  EXPECT_EQ(refusal(ann_, "/stamp/getStampGenre.php", {{"gid", 3}}), "invalid gid");
}

TEST_F(StoreTest, TheWebVideoReturnsWithAHashOfItsSession) {
  EXPECT_EQ(get("/ads/video.php?session=../x").status, 200);
  EXPECT_THAT(get("/ads/video.php?session=../x").body, testing::HasSubstr("invalid session"));
  const std::string page = get("/ads/video.php?session=abc1234").body;
  std::smatch link;
  ASSERT_TRUE(
      std::regex_search(page, link, std::regex("voxiro://reward\\?solt=(\\w+)&amp;hash=(\\w+)")));
  EXPECT_EQ(link[2].str(), sha256Hex("abc1234" + link[1].str()));
  for (const char* path :
       {"/ads/banner.php?slot=header", "/ads/interstitial.php", "/ads/affiliate.php"}) {
    EXPECT_THAT(get(path).body, testing::ContainsRegex("stand-in|代用|テスト用")) << path;
  }
}

}  // namespace
}  // namespace server
