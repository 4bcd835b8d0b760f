#include <set>

#include "server/avatar/drawings.h"
#include "server/fixture.h"
#include "server/media/picture.h"
#include "server/model/users.h"

namespace server {
namespace {

class AvatarsTest : public ServerTest {
 protected:
  Json itemsOf(const Account& caller, Id uid, const char* path = "/avatar/get_avatar.php") {
    return Json::parse(ok(caller, path, {{"target_uid", uid}})["contents"].get<std::string>());
  }
};

TEST_F(AvatarsTest, ANewAccountHasAWholeAvatarWhosePartsCanBeFetched) {
  const Account ann = signUp("Ann");
  const Json items = itemsOf(ann, ann.uid);

  EXPECT_THAT(column(items, "name").get<std::vector<std::string>>(),
              testing::IsSupersetOf({"hairColor", "skinColor", "eyes", "nose", "mouth",
                                     "mainFrontHair", "mainBackHair", "centerTops", "frontShoes"}));
  for (const Json& item : items) {
    if (item["type"] != "image") continue;
    const auto size = pictureSize(get(item["image_url"]).body);
    ASSERT_TRUE(size) << item;
    EXPECT_EQ(size->width, item["contentWidth"]);
    if (item["name"] == "mainBackHair") {
      EXPECT_EQ(Json({item["x"], item["y"], item["contentWidth"], item["contentHeight"]}),
                Json({947, 694, 549, 698}));
    }
  }
  EXPECT_EQ(itemsOf(signUp("Bob"), ann.uid), items);
  EXPECT_EQ(itemsOf(ann, ann.uid, "/avatar/recovery.php"), items);
  EXPECT_EQ(refusal(ann, "/avatar/get_avatar.php", {{"target_uid", 9999}}), "user not found");
}

TEST_F(AvatarsTest, TheSampleUsersDifferInAvatarAndIcon) {
  const Account ann = signUp("Ann");
  std::vector<User> samples;
  server_->transact([&](const World& world) { samples = sampleUsers(world); });

  std::set<std::string> avatars, icons;
  for (const User& user : samples) {
    avatars.insert(itemsOf(ann, user.id).dump());
    icons.insert(get(user.icon).body);
  }
  EXPECT_GE(samples.size(), 8u);
  EXPECT_EQ(avatars.size(), samples.size());
  EXPECT_EQ(icons.size(), samples.size());
}

// The editors' categories and the fewest choices that each offers a new user.
const std::vector<std::pair<std::string, std::size_t>> kCategories{
    {"skinColor", 8}, {"eyebrow", 8},  {"eyes", 8},    {"cheek", 8},        {"mouth", 8},
    {"nose", 8},      {"mainHair", 8}, {"subHair", 3}, {"chargingHair", 2}, {"tops", 8},
    {"bottoms", 8},   {"setup", 8},    {"shoes", 8},   {"frontGoods", 8}};

TEST_F(AvatarsTest, EveryCategoryOffersPartsWithThumbnailsThatTheEditorsCanPutOn) {
  const Account ann = signUp("Ann");
  for (const auto& [type, fewest] : kCategories) {
    const Json reply = ok(ann, "/avatar/get_parts.php",
                          {{"type", type}, {"update_type", "fashion"}, {"mode", "1"}});
    ASSERT_TRUE(reply["contents"].is_array()) << type;
    EXPECT_GE(reply["contents"].size(), fewest) << type;
    EXPECT_EQ(reply["halfSize"], false);
    const Json& first = reply["contents"][0];
    EXPECT_EQ(first["type"], type);
    const Json thumbnail = Json::parse(first["image_url"].get<std::string>());
    const auto size = pictureSize(get(thumbnail["image_url"]).body);
    ASSERT_TRUE(size) << type;
    EXPECT_EQ(Json({size->width, size->height}), Json({318, 332}));
    if (type == "skinColor") {
      EXPECT_FALSE(first.contains("contents"));
      EXPECT_TRUE(first.contains("r"));
      continue;
    }
    const Json contents = Json::parse(first["contents"].get<std::string>());
    for (const Json& piece : contents["pieces"]) {
      EXPECT_TRUE(pictureSize(get(piece["image_url"]).body)) << piece;
    }
  }
  const Json colors = ok(ann, "/avatar/get_parts.php", {{"type", "hairColor"}})["contents"];
  ASSERT_EQ(colors.size(), 13u);
  EXPECT_EQ(colors[4], Json({{"pid", 209}, {"r", 205}, {"g", 195}, {"b", 188}}));
  EXPECT_EQ(refusal(ann, "/avatar/get_parts.php", {{"type", "wings"}}), "invalid type");
}

TEST_F(AvatarsTest, EveryPartOfTheSampleAvatarsHasItsId) {
  const Account ann = signUp("Ann");
  std::vector<User> samples;
  server_->transact([&](const World& world) { samples = sampleUsers(world); });
  for (const Account& user : {ann, signUp("Bob"), signUp("Cy")})
    samples.push_back({.id = user.uid});
  for (const User& user : samples) {
    for (const Json& item : itemsOf(ann, user.id)) {
      if (item["name"] == "hairColor") continue;  // the samples' own colours lie off the palette
      EXPECT_TRUE(item.contains("id")) << user.id << item;
    }
  }
}

TEST_F(AvatarsTest, SavedPartsAreWornAndAPartNotOwnedIsRefused) {
  const Account ann = signUp("Ann");
  const auto pidOf = [&](const std::string& type, std::size_t index = 0) {
    return ok(ann, "/avatar/get_parts.php", {{"type", type}})["contents"][index]["pid"].get<int>();
  };
  const std::string ids = std::to_string(pidOf("eyes", 2)) + ", " + std::to_string(pidOf("nose")) +
                          ", " + std::to_string(pidOf("mouth")) + ", " +
                          std::to_string(pidOf("setup", 1)) + ", 209, " +
                          std::to_string(pidOf("skinColor", 5));
  const Json saved = Json::parse(
      ok(ann, "/avatar/post_parts.php", {{"parts_ids", ids}, {"update_type", "face"}})["contents"]
          .get<std::string>());
  EXPECT_EQ(saved, itemsOf(ann, ann.uid));
  std::vector<std::string> idsWorn;
  for (const Json& item : saved) {
    if (item.contains("id")) idsWorn.push_back(std::to_string(item["id"].get<int>()));
  }
  EXPECT_THAT(idsWorn, testing::Contains("209"));
  EXPECT_THAT(column(saved, "name").get<std::vector<std::string>>(),
              testing::Not(testing::Contains("centerBottoms")));

  for (const char* refused : {"3, 99999", "x", "321, 9e9"}) {
    EXPECT_EQ(refusal(ann, "/avatar/post_parts.php", {{"parts_ids", refused}}), "part not owned")
        << refused;
  }
  EXPECT_EQ(refusal(ann, "/avatar/post_parts.php", {{"parts_ids", "209"}}), "face incomplete");
  EXPECT_EQ(itemsOf(ann, ann.uid), saved);
}

TEST(Looks, RandomOnesVaryAndUseOnlyDrawingsThatExistAndPartsThatEveryoneOwns) {
  const TemporaryFolder folder;
  const MediaStore media(folder.path());
  std::set<std::string> drawings;
  for (std::uint32_t seed = 0; seed < 200; ++seed) {
    const Look look = randomLook(seed);
    EXPECT_NE(look, randomLook(seed + 1));
    // A new user's first save sends the whole look, which must all be the user's.
    for (const int pid : identify(look).partIds) {
      EXPECT_TRUE(!pid || findPart(pid)->everyoneOwnsIt) << "seed " << seed << ", part " << pid;
    }
    for (const AvatarPart& part : look.parts) {
      if (!drawings.insert(part.slot + "/" + part.drawing).second) continue;
      EXPECT_TRUE(media.read(storePart(media, part).path)) << part.slot << "/" << part.drawing;
    }
  }
  EXPECT_GT(drawings.size(), 60u);
}

}  // namespace
}  // namespace server
