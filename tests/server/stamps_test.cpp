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

// The captions are drawn in the reader's language: on the panel, on a post whoever made it, and on
// the store's pictures.
TEST_F(StampsTest, EachLanguageSeesCaptionsOfItsOwn) {
  const Account ann = signUp("Ann", "ja");
  const Account ben = signUp("Ben", "en");
  const auto panel = [&](const Account& user) {
    return ok(user, "/stamp/getStampGenre.php", {{"gid", 1}})["data"];
  };
  const Json japanese = panel(ann), english = panel(ben);
  ASSERT_EQ(japanese.size(), english.size());
  for (std::size_t i = 0; i < japanese.size(); ++i) {
    for (const char* key : {"thumbnail", "image", "fullPathImage"}) {
      const std::string ja = get(japanese[i][key]).body, en = get(english[i][key]).body;
      EXPECT_NE(ja, en) << english[i];
      EXPECT_EQ(pictureSize(ja)->width, pictureSize(en)->width) << english[i];
    }
  }

  const Id mid =
      ok(ben, "/timeline/update.php", {{"type", 1}, {"status", english[0]["id"]}})["tweet_id"];
  const auto picture = [&](const Account& reader) {
    return ok(reader, "/timeline/show.php", {{"mid", mid}})["data"]["sub_status"];
  };
  EXPECT_EQ(picture(ann), japanese[0]["image"]);
  EXPECT_EQ(picture(ben), english[0]["image"]);

  const auto storeImages = [&](const Account& reader) {
    return column(ok(reader, "/store/list.php")["purchases"], "image");
  };
  const Json ja = storeImages(ann), en = storeImages(ben);
  for (std::size_t i = 0; i < ja.size(); ++i) {
    if (ja[i].get<std::string>().find("stamp-") != std::string::npos) {
      EXPECT_NE(ja[i], en[i]);
    }
  }
}

}  // namespace
}  // namespace server
