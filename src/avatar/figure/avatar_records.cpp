#include "avatar/figure/avatar_records.h"

#include <algorithm>
#include <array>

#include "core/library.h"

namespace vx::avatar {
namespace {

constexpr int kDefaultHairColorId = 209;
// Sizes and positions beyond these would make a figure that covers the whole room.
constexpr double kMaxContentSize = 2048;
constexpr double kMaxPosition = 4096;

constexpr std::array kOptionalSlots{
    "chargingBackHair", "mainBackHair", "backAura",     "backShoes",
    "backBottoms",      "backTops",     "frontShoes",   "frontGoods",
    "frontTops",        "eyebrow",      "cheek",        "chargingFrontHair",
    "mainFrontHair",    "faceGoods",    "subFrontHair", "headGoods",
    "centerBottoms",    "centerTops",   "frontBottoms"};

std::optional<double> numberWithin(const Json& value, double low, double high) {
  const auto number = value.number();
  return number && *number >= low && *number <= high ? number : std::nullopt;
}

vx::Color readColor(const Json& item) {
  const auto channel = [&](const char* key) { return std::clamp(item[key].intOr(255), 0, 255); };
  return {channel("r"), channel("g"), channel("b")};
}

// The server marks an empty slot with 0, as a number or as text.
std::string readUrl(const Json& value) {
  const std::string url = value.textOr();
  return url == "0" ? "" : url;
}

AvatarPart readPart(const Json& item) {
  AvatarPart part{.id = item["id"].intOr(),
                  .file = core::basename(readUrl(item["image_url"])),
                  .x = numberWithin(item["x"], -kMaxPosition, kMaxPosition),
                  .y = numberWithin(item["y"], -kMaxPosition, kMaxPosition),
                  .contentWidth = numberWithin(item["contentWidth"], 1, kMaxContentSize),
                  .contentHeight = numberWithin(item["contentHeight"], 1, kMaxContentSize),
                  .frameIndex = item["frameIndex"].intOr(1)};
  if (item["r"].exists()) part.color = readColor(item);
  if (item["clothType"].integer()) part.clothType = item["clothType"].intOr();
  return part;
}

AvatarItemRecord readItem(const Json& json) {
  using Type = AvatarItemRecord::Type;
  AvatarItemRecord item{.name = json["name"].textOr()};
  const std::string type = json["type"].textOr();
  if (type == "colorScheme") {
    item.type = Type::colorScheme;
    item.color = readColor(json);
    return item;
  }
  if (type == "image") {
    item.type = Type::image;
    item.folder = kAvatarFolder;
    if (json["image_url"].exists()) item.part = readPart(json);
  } else if (type == "documentsImage") {
    item.type = Type::documentsImage;
    item.folder = json["subDir"].textOr();
  } else {
    return item;
  }
  for (const char* key : {"image_url", "pushed_url"}) {
    if (std::string url = readUrl(json[key]); !url.empty()) item.urls.push_back(std::move(url));
  }
  return item;
}

Json colorItem(const char* name, Color color) {
  return Json::object(
      {{"type", "colorScheme"}, {"name", name}, {"r", color.r}, {"g", color.g}, {"b", color.b}});
}

}  // namespace

std::vector<AvatarItemRecord> AvatarItemRecord::readList(const Json& list) {
  std::vector<AvatarItemRecord> items;
  for (const Json& item : list.items()) items.push_back(readItem(item));
  return items;
}

bool isGoodsSlot(std::string_view slot) {
  return slot == "frontGoods" || slot == "faceGoods" || slot == "headGoods";
}

void AvatarPartsRecord::apply(const AvatarItemRecord& item) {
  if (item.type == AvatarItemRecord::Type::colorScheme) colors_[item.name] = item.color;
  if (item.type != AvatarItemRecord::Type::image) return;

  if (isGoodsSlot(item.name)) {
    if (item.part) slots_[item.name].push_back(*item.part);
    return;
  }
  auto& slot = slots_[item.name];
  if (item.part) slot = {*item.part};
}

const std::vector<AvatarPart>& AvatarPartsRecord::parts(std::string_view slot) const {
  const auto found = slots_.find(slot);
  return found == slots_.end() ? none_ : found->second;
}

const AvatarPart* AvatarPartsRecord::part(std::string_view slot) const {
  const auto& entries = parts(slot);
  return entries.empty() ? nullptr : &entries.back();
}

std::optional<Color> AvatarPartsRecord::color(std::string_view name) const {
  const auto found = colors_.find(name);
  return found == colors_.end() ? std::nullopt : std::optional(found->second);
}

Json completeItemList(const Json& list, const AvatarPartsRecord& record) {
  std::vector<Json> items = list.items();
  if (!record.color("hairColor")) {
    items.push_back(colorItem("hairColor", kDefaultHairColor).with("id", kDefaultHairColorId));
  }
  if (!record.color("skinColor")) items.push_back(colorItem("skinColor", kDefaultSkinColor));
  for (const char* slot : kOptionalSlots) {
    if (record.has(slot)) continue;
    items.push_back(Json::object({{"type", "image"}, {"name", slot}, {"image_url", 0}}));
  }
  return Json::array(items);
}

}  // namespace vx::avatar
