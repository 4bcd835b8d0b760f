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

TEST(Looks, RandomOnesVaryAndUseOnlyDrawingsThatExist) {
  const TemporaryFolder folder;
  const MediaStore media(folder.path());
  std::set<std::string> drawings;
  for (std::uint32_t seed = 0; seed < 200; ++seed) {
    const Look look = randomLook(seed);
    EXPECT_NE(look, randomLook(seed + 1));
    for (const AvatarPart& part : look.parts) {
      if (!drawings.insert(part.slot + "/" + part.drawing).second) continue;
      EXPECT_TRUE(media.read(storePart(media, part).path)) << part.slot << "/" << part.drawing;
    }
  }
  EXPECT_GT(drawings.size(), 60u);
}

}  // namespace
}  // namespace server
