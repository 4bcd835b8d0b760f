#include "ui/layout/remote_layout.h"

#include <algorithm>
#include <span>

#include "contracts/post_record.h"
#include "core/library.h"
#include "ui/palette.h"

namespace vx::ui {
namespace {

constexpr std::size_t kMostElements = 1000;
constexpr int kLongestText = 4000;
constexpr double kFurthest = 50'000;
constexpr double kLongestEffect = 2000;
constexpr double kAdHeight = 100;

// Both in the order of their enums.
constexpr std::string_view kActionNames[] = {"scene",   "link",         "url",       "popup",
                                             "close",   "miniUserPage", "set_stamp", "set_mic",
                                             "stampDL", "affiliate",    "tw_follow"};
constexpr std::string_view kElementNames[] = {
    "rect",   "image",      "text",   "web",      "url",     "action", "userimage",
    "player", "useravatar", "follow", "favorite", "revoice", "ads"};

template <class Type>
std::optional<Type> readType(const Json& json, std::span<const std::string_view> names) {
  const auto name = std::ranges::find(names, json["type"].textOr());
  if (name == names.end()) return std::nullopt;
  return static_cast<Type>(name - names.begin());
}

double within(const Json& number, double low, double high, double fallback = 0) {
  return std::clamp(number.numberOr(fallback), low, high);
}

std::optional<LayoutAction> readAction(const Json& json) {
  const auto type = readType<LayoutAction::Type>(json, kActionNames);
  if (!type) return std::nullopt;
  const std::string page = json["page"].textOr();
  return LayoutAction{
      .type = *type,
      .page = page == "lib.singleComment" ? "Controller.singleComment" : page,
      .scene = {.effect = effectNamed(json["effect"].textOr()).value_or(Effect::fromRight),
                .time = within(json["time"], 0, kLongestEffect, sceneTimer[0]),
                .params = json["params"]},
      .url = json["url"].textOr(),
      .uid = json["uid"].id<UserId>()};
}

TextOptions readText(const Json& json) {
  const std::string align = json["align"].textOr();
  return {.text = core::utf8Prefix(json["text"].textOr(), kLongestText),
          .size = within(json["size"], 8, 200, 26),
          .color = readColor(json["color"]).value_or(kTextColor),
          .bold = json["bold"].truthy(),
          .align = align == "center"  ? Align::center
                   : align == "right" ? Align::right
                                      : Align::left};
}

std::optional<LayoutElement> readElement(const Json& json) {
  const auto type = readType<LayoutElement::Type>(json, kElementNames);
  if (!type) return std::nullopt;
  // An ad slot is a strip across the screen unless it says otherwise.
  const bool ads = *type == LayoutElement::Type::ads;
  return LayoutElement{
      .type = *type,
      .frame = {within(json["x"], -W, 2 * W), within(json["y"], -kFurthest, kFurthest),
                within(json["width"], 0, 2 * W, ads ? W : 0),
                within(json["height"], 0, kFurthest, ads ? kAdHeight : 0)},
      .action = readAction(json["action"]),
      .color = readColor(json["color"]),
      .rounded = within(json["rounded"], 0, W),
      .text = readText(json),
      .image = json["image"].textOr(),
      .url = json["url"].textOr(),
      .slot = json["name"].textOr(),
      .uid = json["uid"].id<UserId>(),
      .mid = json["mid"].id<PostId>(),
      .duration = within(json["duration"], 0, 3600),
      .scale = within(json["scale"], 0.01, 2, 0.5),
      .on = json["following"].truthy() || json["favorited"].truthy() || json["revoiced"].truthy()};
}

}  // namespace

std::optional<RemoteLayout> readRemoteLayout(std::string_view text) {
  const Json list = Json::parse(text);
  if (!list.isArray()) return std::nullopt;
  RemoteLayout layout;
  for (std::size_t i = 0; i < std::min(list.size(), kMostElements); ++i) {
    if (auto element = readElement(list.at(i))) layout.push_back(std::move(*element));
  }
  return layout;
}

}  // namespace vx::ui
