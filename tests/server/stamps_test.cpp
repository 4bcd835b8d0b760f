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

// The open lists have no form that could say a language, but the device's headers do.
TEST_F(StampsTest, ANameIsInTheLanguageThatTheRequestOrTheUserSays) {
  const auto firstName = [this](const std::string& acceptLanguage) {
    return Json::parse(get("/stampData.php?genreId=1", acceptLanguage).body)
        .at(0)
        .at("name")
        .get<std::string>();
  };
  const std::string ja = firstName("ja");
  const std::string en = firstName("en-GB,en;q=0.9");
  EXPECT_NE(ja, en);
  EXPECT_EQ(firstName("fr"), ja);
  EXPECT_EQ(firstName(""), ja + " / " + en);
  EXPECT_EQ(Json::parse(get("/stampData.php?genreId=1&language=en", "ja").body).at(0)["name"], en);
  // A user's own list goes by the language of the user's app.
  const Json own = ok(signUp("Ben", "en"), "/stamp/getStampGenre.php", {{"gid", 1}})["data"];
  EXPECT_EQ(own.at(0)["name"], en);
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
