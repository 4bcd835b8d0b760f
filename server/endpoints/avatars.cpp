// Every user's avatar, the icon made from it, and the parts that the editors put on it.
#include <array>
#include <random>

#include "server/avatar/catalogue.h"
#include "server/avatar/drawings.h"
#include "server/endpoints/groups.h"
#include "server/media/picture.h"
#include "server/model/users.h"
#include "server/model/wardrobe.h"
#include "server/util/text.h"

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

// As many goods as the app lets a figure carry.
constexpr std::size_t kGoodsLimit = 6;

constexpr std::array<Rgb, 8> kIconBackgrounds{0xd8f0c0, 0xffe9a8, 0xc4e8f8, 0xffdcc8,
                                              0xe0d4f8, 0xc4efe4, 0xfff0c0, 0xffd6e2};

void storeLook(const World& world, Id uid, const Look& look) {
  world.db.run("DELETE FROM avatar_parts WHERE user_id = ?", uid);
  world.db.run("INSERT OR REPLACE INTO avatars VALUES (?, ?, ?)", uid, look.hairColor,
               look.skinColor);
  for (const AvatarPart& part : look.parts) {
    world.db.run(
        "INSERT INTO avatar_parts (user_id, slot, drawing, color, cloth_type)"
        " VALUES (?, ?, ?, ?, ?)",
        uid, part.slot, part.drawing, part.color, part.clothType);
  }
}

Look giveLook(const World& world, Id uid) {
  const Look look = requireUser(world, uid).isSample
                        ? sampleLook(world.db.integer(
                              "SELECT count(*) FROM users WHERE is_sample AND id < ?", uid))
                        : randomLook(std::random_device()());
  storeLook(world, uid, look);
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

Json channels(Rgb color) {
  return {{"r", color >> 16 & 0xff}, {"g", color >> 8 & 0xff}, {"b", color & 0xff}};
}

// An item has the pid of the catalogue's part, so that the editors can tell what is worn.
Json colorItem(const char* name, Rgb color, int pid) {
  Json item = {{"type", "colorScheme"}, {"name", name}};
  item.update(channels(color));
  if (pid) item["id"] = pid;
  return item;
}

Json imageItem(const Call& call, const AvatarPart& part, int pid = 0) {
  const PartPicture picture = storePart(call.media, part);
  Json item = {{"type", "image"},
               {"name", part.slot},
               {"image_url", call.url(picture.path)},
               {"x", kHeadLeft + picture.left},
               {"y", kHeadTop + picture.top},
               {"contentWidth", picture.width},
               {"contentHeight", picture.height}};
  if (part.clothType != ClothType::none) item["clothType"] = static_cast<int>(part.clothType);
  // The figure places a charging hair's back by its own rule, from another corner.
  if (part.slot == "chargingBackHair") {
    item["x"] = item["x"].get<int>() - 274;
    item["y"] = item["y"].get<int>() - 349;
  }
  if (pid) item["id"] = pid;
  return item;
}

// The list as get_avatar answers it, as JSON text. Parts are rendered when first asked for.
std::string itemList(Call& call, const Look& look) {
  const LookIds ids = identify(look);
  return call.unlocked([&] {
    Json list = {colorItem("hairColor", look.hairColor, ids.hairColor),
                 colorItem("skinColor", look.skinColor, ids.skinColor)};
    for (std::size_t i = 0; i < look.parts.size(); ++i) {
      list.push_back(imageItem(call, look.parts[i], ids.partIds[i]));
    }
    return list.dump();
  });
}

Json getAvatar(Call& call) {
  const Look look = lookOf(call, call.integer("target_uid"));
  return {{"contents", itemList(call, look)}};
}

Json offer(const Call& call, const CataloguePart& part) {
  Json offer = {{"pid", part.pid},
                {"type", part.type},
                {"clothType", static_cast<int>(part.clothType)},
                {"rarity", part.rarity}};
  if (!part.everyoneOwnsIt) offer["having_num"] = havingNum(call, call.uid(), part.pid);
  if (part.color) offer.update(channels(*part.color));
  offer["image_url"] = Json{{"image_url", call.url(storeThumbnail(call.media, part))},
                            {"frameIndex", 1},
                            {"contentWidth", kThumbnailSize.width},
                            {"contentHeight", kThumbnailSize.height}}
                           .dump();
  if (!part.pieces.empty()) {
    Json pieces = Json::array();
    for (const AvatarPart& piece : part.pieces) pieces.push_back(imageItem(call, piece));
    offer["contents"] = Json{{"pieces", pieces}}.dump();
  }
  return offer;
}

// `type` is a category of the editors; `update_type` and `mode` say which editor asks, and change
// nothing here.
Json getParts(Call& call) {
  const std::string type = call.text("type");
  const std::vector<const CataloguePart*> parts = partsOfType(type);
  if (parts.empty()) throw Failure("invalid type");
  std::vector<const CataloguePart*> owned;
  for (const CataloguePart* part : parts) {
    if (ownsPart(call, call.uid(), *part)) owned.push_back(part);
  }
  if (type == "hairColor") {
    Json colors = Json::array();
    for (const CataloguePart* part : owned) {
      Json color = {{"pid", part->pid}};
      color.update(channels(*part->color));
      colors.push_back(color);
    }
    return {{"contents", colors}, {"halfSize", false}};
  }
  Json offers = call.unlocked([&] {
    Json list = Json::array();
    for (const CataloguePart* part : owned) list.push_back(offer(call, *part));
    return list;
  });
  return {{"contents", offers}, {"halfSize", false}};
}

// The catalogue's parts of `parts_ids` in that order, each of which the caller must own.
std::vector<const CataloguePart*> readPartIds(const Call& call) {
  std::vector<const CataloguePart*> parts;
  for (const std::string& id : split(call.text("parts_ids"), ',')) {
    const std::string trimmed = trim(id);
    if (trimmed.empty()) continue;

    const std::optional<std::int64_t> pid = parseInteger(trimmed);
    const CataloguePart* part = pid ? findPart(static_cast<int>(*pid)) : nullptr;
    if (!part || !ownsPart(call, call.uid(), *part)) throw Failure("part not owned");
    parts.push_back(part);
  }
  return parts;
}

// Puts on the parts of `parts_ids` in place of the whole avatar. A colour that the list leaves
// out stays as it was; a slot that two parts fill has the later one.
Json postParts(Call& call) {
  Look look = lookOf(call, call.uid());
  look.parts.clear();
  std::size_t goods = 0;
  for (const CataloguePart* part : readPartIds(call)) {
    if (part->type == "hairColor") look.hairColor = *part->color;
    if (part->type == "skinColor") look.skinColor = *part->color;
    for (const AvatarPart& piece : part->pieces) {
      if (piece.slot.ends_with("Goods")) {
        if (++goods > kGoodsLimit) throw Failure("too many goods");
      } else {
        std::erase_if(look.parts, [&](const AvatarPart& worn) { return worn.slot == piece.slot; });
      }
      look.parts.push_back(piece);
    }
  }
  for (const char* slot : {"eyes", "nose", "mouth"}) {
    if (std::ranges::find(look.parts, slot, &AvatarPart::slot) == look.parts.end()) {
      throw Failure("face incomplete");
    }
  }
  storeLook(call, call.uid(), look);
  return {{"contents", itemList(call, look)}};
}

}  // namespace

void addAvatars(Api& api) {
  api.schema(kSchema);
  api.schema(kWardrobeSchema);
  api.hooks.newAccount.push_back(welcome);
  api.post("/avatar/get_avatar.php", getAvatar);
  // What is stored here is always whole, so recovery is reading it again.
  api.post("/avatar/recovery.php", getAvatar);
  api.post("/avatar/get_parts.php", getParts);
  api.post("/avatar/post_parts.php", postParts);
}

}  // namespace server
