// Every user's avatar, and the icon made from it.
#include <array>
#include <random>

#include "server/avatar/drawings.h"
#include "server/endpoints/groups.h"
#include "server/media/picture.h"
#include "server/model/users.h"

namespace server {
namespace {

constexpr char kSchema[] = R"sql(
CREATE TABLE IF NOT EXISTS avatars (
  user_id INTEGER PRIMARY KEY REFERENCES users,
  hair_color INTEGER NOT NULL,
  skin_color INTEGER NOT NULL);

CREATE TABLE IF NOT EXISTS avatar_parts (
  id INTEGER PRIMARY KEY,
  user_id INTEGER NOT NULL REFERENCES avatars,
  slot TEXT NOT NULL,
  drawing TEXT NOT NULL,
  color INTEGER,
  cloth_type INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS avatar_parts_by_user ON avatar_parts (user_id);
)sql";

// Where the app puts the head picture's top-left corner.
constexpr int kHeadLeft = 947;
constexpr int kHeadTop = 694;

constexpr std::array<Rgb, 8> kIconBackgrounds{0xd8f0c0, 0xffe9a8, 0xc4e8f8, 0xffdcc8,
                                              0xe0d4f8, 0xc4efe4, 0xfff0c0, 0xffd6e2};

Look giveLook(const World& world, Id uid) {
  const Look look = requireUser(world, uid).isSample
                        ? sampleLook(world.db.integer(
                              "SELECT count(*) FROM users WHERE is_sample AND id < ?", uid))
                        : randomLook(std::random_device()());
  world.db.run("INSERT INTO avatars VALUES (?, ?, ?)", uid, look.hairColor, look.skinColor);
  for (const AvatarPart& part : look.parts) {
    world.db.run(
        "INSERT INTO avatar_parts (user_id, slot, drawing, color, cloth_type)"
        " VALUES (?, ?, ?, ?, ?)",
        uid, part.slot, part.drawing, part.color, part.clothType);
  }
  return look;
}

void welcome(const World& world, Id uid) {
  const Rgb background = kIconBackgrounds[(uid - 1) % kIconBackgrounds.size()];
  const std::string portrait = renderPortrait(giveLook(world, uid), background);
  setIcon(world, uid, storePicture(world.media, portrait).value());
}

Look lookOf(const World& world, Id uid) {
  const auto avatar = world.db.first("SELECT * FROM avatars WHERE user_id = ?", uid);
  if (!avatar) return giveLook(world, uid);

  Look look{.hairColor = static_cast<Rgb>(avatar->integer("hair_color")),
            .skinColor = static_cast<Rgb>(avatar->integer("skin_color")),
            .parts = {}};
  for (const Row& row :
       world.db.query("SELECT * FROM avatar_parts WHERE user_id = ? ORDER BY id", uid)) {
    AvatarPart& part = look.parts.emplace_back(row.text("slot"), row.text("drawing"));
    if (!row.isNull("color")) part.color = static_cast<Rgb>(row.integer("color"));
    part.clothType = static_cast<ClothType>(row.integer("cloth_type"));
  }
  return look;
}

Json colorItem(const char* name, Rgb color) {
  return {{"type", "colorScheme"},
          {"name", name},
          {"r", color >> 16 & 0xff},
          {"g", color >> 8 & 0xff},
          {"b", color & 0xff}};
}

Json imageItem(const Call& call, const AvatarPart& part) {
  const PartPicture picture = storePart(call.media, part);
  Json item = {{"type", "image"},
               {"name", part.slot},
               {"image_url", call.url(picture.path)},
               {"x", kHeadLeft + picture.left},
               {"y", kHeadTop + picture.top},
               {"contentWidth", picture.width},
               {"contentHeight", picture.height}};
  if (part.clothType != ClothType::none) item["clothType"] = static_cast<int>(part.clothType);
  return item;
}

Json getAvatar(Call& call) {
  const Look look = lookOf(call, call.integer("target_uid"));
  // A part is rendered when it is first asked for.
  const Json items = call.unlocked([&] {
    Json list = {colorItem("hairColor", look.hairColor), colorItem("skinColor", look.skinColor)};
    for (const AvatarPart& part : look.parts) list.push_back(imageItem(call, part));
    return list;
  });
  return {{"contents", items.dump()}};
}

}  // namespace

void addAvatars(Api& api) {
  api.schema(kSchema);
  api.hooks.newAccount.push_back(welcome);
  api.post("/avatar/get_avatar.php", getAvatar);
  // What is stored here is always whole, so recovery is reading it again.
  api.post("/avatar/recovery.php", getAvatar);
}

}  // namespace server
