#include "server/fixture.h"
#include "server/media/picture.h"
#include "server/media/sound.h"

namespace server {
namespace {

using StampsTest = ServerTest;

TEST_F(StampsTest, EveryListedStampHasItsPicturesAndASound) {
  const Json genres = ok(signUp("Ann"), "/stamp/my_genre_data.php").at("data");
  ASSERT_EQ(genres.size(), 2);
  for (const Json& genre : genres) {
    EXPECT_NE(get(genre.at("normalImage")).body, get(genre.at("pushedImage")).body);
    const Json stamps = Json::parse(get("/stampData.php?genreId=" + genre.at("id").dump()).body);
    EXPECT_EQ(stamps.size(), 8);
    for (const Json& stamp : stamps) {
      for (const char* key : {"thumbnail", "image", "fullPathImage"}) {
        EXPECT_TRUE(pictureSize(get(stamp.at(key)).body)) << stamp;
      }
      EXPECT_TRUE(decodeSound(get(stamp.at("sound_url")).body)) << stamp;
    }
  }
  EXPECT_EQ(get("/stampData.php?genreId=99").body, "[]");
}

TEST_F(StampsTest, APostedStampCarriesItsSoundAndPicture) {
  const Account ann = signUp("Ann");
  const Json all = Json::parse(get("/getStampData.php?uid=1").body);
  const Json stamp = all.front();
  // The last set comes with a present, which Ann has not got.
  EXPECT_EQ(refusal(ann, "/timeline/update.php", {{"type", 1}, {"status", all.back()["id"]}}),
            "stamp not found");
  ok(ann, "/timeline/update.php", {{"type", 1}, {"status", stamp["id"]}});
  const std::string timeline = ok(ann, "/timeline/home_timeline.php").dump();
  EXPECT_THAT(timeline, testing::HasSubstr("\"status\":" + stamp["sound_url"].dump()));
  EXPECT_THAT(timeline, testing::HasSubstr("\"sub_status\":" + stamp["image"].dump()));
  EXPECT_EQ(get(replaceAll(stamp["image"], "-normal.png", "-large.png")).status, 200);
  EXPECT_EQ(refusal(ann, "/timeline/update.php", {{"type", 1}, {"status", 5}}), "stamp not found");
}

}  // namespace
}  // namespace server
