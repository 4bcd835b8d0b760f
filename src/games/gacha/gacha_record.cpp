#include "games/gacha/gacha_record.h"

#include <algorithm>
#include <cmath>

namespace vx::games {
namespace {

constexpr int kLowest = 1;
constexpr int kHighest = 5;

Color colorOf(const Json& json, Color fallback) {
  const auto r = json.at(0).number();
  const auto g = json.at(1).number();
  const auto b = json.at(2).number();
  if (!json.isArray() || !r || !g || !b) return fallback;
  const auto channel = [](double value) { return toInt(std::clamp(value, 0.0, 255.0)); };
  return {channel(*r), channel(*g), channel(*b)};
}

}  // namespace

int clampRarity(const Json& reality) {
  const auto number = reality.number();
  if (!number) return kLowest;
  // Clamped before the conversion, so that a number beyond the int range is still the nearest end.
  const double rarity = std::clamp(std::floor(*number), double{kLowest}, double{kHighest});
  return toInt(rarity, kLowest);
}

GachaCardRecord GachaCardRecord::read(const Json& json) {
  // `is_owned` counts for anything but false or absent, 0 included.
  const Json owned = json["is_owned"];
  return {.reality = clampRarity(json["reality"]),
          .image_url = json["image_url"].textOr(),
          .name = json["name"].textOr(),
          .name_isVisible = json["name_isVisible"].boolean() == true,
          .is_owned = owned.exists() && owned.boolean() != false};
}

std::optional<GachaRecord> GachaRecord::read(const Json& json) {
  const auto id = json["id"].integer();
  if (!json.isObject() || !id) return std::nullopt;
  GachaRecord record{.id = *id, .name = json["name"].textOr()};
  if (const std::string image = json["index_image"].textOr(); isShowablePicture(image)) {
    record.index_image = image;
  }
  const Json point = json["point"];
  record.point = point.textOr();
  // A gacha without a price costs nothing; one whose price is no number cannot be drawn.
  record.price = point.exists() ? point.number() : 0;
  record.namePosition = {json["name_x"].numberOr(202), json["name_y"].numberOr(42)};
  record.name_font_size = json["name_font_size"].numberOr(36);
  record.name_color = colorOf(json["name_color"], kBlack);
  record.point_y = json["point_y"].numberOr(114);
  record.point_font_size = json["point_font_size"].numberOr(26);
  record.point_color = colorOf(json["point_color"], {244, 0, 14});
  for (const Json& item : json["gachas"].items()) {
    if (item.isObject()) record.gachas.push_back(GachaCardRecord::read(item));
  }
  record.deal_token = json["deal_token"].textOr();
  record.play_count = json["play_count"].integer();
  return record;
}

bool isShowablePicture(const std::string& name) {
  if (name.starts_with("http://") || name.starts_with("https://")) return true;
  if (name.empty() || name.front() == '/' || name.front() == '\\' || name.find(':') != name.npos)
    return false;
  for (std::size_t start = 0; start <= name.size();) {
    const std::size_t end = std::min(name.find_first_of("/\\", start), name.size());
    if (name.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

}  // namespace vx::games
