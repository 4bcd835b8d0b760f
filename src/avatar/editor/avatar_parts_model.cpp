#include "avatar/editor/avatar_parts_model.h"

#include <algorithm>

#include "core/vxnetwork.h"
#include "ui/loading.h"

namespace vx::avatar {
namespace {

constexpr std::array kHairSlots{"mainFrontHair", "mainBackHair", "subFrontHair", "chargingBackHair",
                                "chargingFrontHair"};

std::vector<Json> ownList(const App& app) { return app.userInfoData.avatar_data.items(); }

std::optional<int> whole(const Json& json) { return toInt(json.integer()); }

std::optional<Color> toColor(const Json& json) {
  const auto r = json["r"].number(), g = json["g"].number(), b = json["b"].number();
  if (!r || !g || !b) return std::nullopt;
  const auto channel = [](double value) { return toInt(std::clamp(value, 0.0, 255.0)); };
  return Color{channel(*r), channel(*g), channel(*b)};
}

// Every item with one of these names goes; an empty one for its slot takes its place at the end.
void empty(std::vector<Json>& list, std::initializer_list<std::string_view> slots) {
  std::vector<Json> kept, emptied;
  for (const Json& item : list) {
    const std::string name = item["name"].textOr();
    if (std::ranges::find(slots, name) == slots.end()) {
      kept.push_back(item);
    } else {
      emptied.push_back(Json::object({{"type", "image"}, {"name", name}, {"image_url", 0}}));
    }
  }
  std::ranges::move(emptied, std::back_inserter(kept));
  list = std::move(kept);
}

void remove(std::vector<Json>& list, std::initializer_list<std::string_view> slots) {
  std::erase_if(list, [&](const Json& item) {
    return std::ranges::find(slots, item["name"].textOr()) != slots.end();
  });
}

}  // namespace

std::optional<std::vector<AvatarPartOfferRecord>> AvatarPartOfferRecord::readList(
    const Json& contents) {
  if (!contents.isArray()) return std::nullopt;
  std::vector<AvatarPartOfferRecord> offers;
  for (const Json& json : contents.items()) {
    if (!json["pid"].exists()) continue;
    AvatarPartOfferRecord offer{.pid = json["pid"],
                                .type = json["type"].textOr(),
                                .clothType = json["clothType"].intOr(0),
                                .rarity = whole(json["rarity"]),
                                .having_num = whole(json["having_num"]),
                                .color = toColor(json)};
    if (const Json thumbnail = Json::parse(json["image_url"].textOr());
        !thumbnail["image_url"].textOr().empty()) {
      offer.thumbnail = Thumbnail{.image_url = thumbnail["image_url"].textOr(),
                                  .frameIndex = thumbnail["frameIndex"].intOr(1),
                                  .contentWidth = thumbnail["contentWidth"].number(),
                                  .contentHeight = thumbnail["contentHeight"].number()};
    }
    const Json contents = Json::parse(json["contents"].textOr());
    offer.hasContents = contents.isObject() || contents.isArray();
    const auto addGroup = [&](const Json& group) {
      for (const Json& piece : group.items()) {
        if (piece.isObject()) offer.pieces.push_back(piece);
      }
    };
    if (contents.isArray()) {
      for (const Json& group : contents.items()) addGroup(group);
    }
    for (const auto& [key, group] : contents.members()) addGroup(group);
    offers.push_back(std::move(offer));
  }
  return offers;
}

AvatarPartsModule::AvatarPartsModule(App& app) : app_(app) {}

void AvatarPartsModule::postParts(const std::string& updateType) {
  std::vector<std::string> ids;
  for (const Json& item : ownList(app_)) {
    if (!item["id"].exists()) continue;
    const std::string id = item["id"].text().value_or(item["id"].dump());
    if (std::ranges::find(ids, id) == ids.end()) ids.push_back(id);
  }
  std::string joined;
  for (const std::string& id : ids) joined += (joined.empty() ? "" : ", ") + id;

  const bool inTutorial = mode.has_value();
  const auto fail = [this] {
    ui::removeLoadingModal(app_);
    dispatchEvent(PostPartsFailedEvent{});
  };
  app_.get<core::Vxnetwork>().request(
      saving_.renew(),
      {.url = "/avatar/post_parts.php",
       .fields = core::userFields(
           app_, {{"parts_ids", joined}, {"update_type", updateType}, {"mode", mode}}),
       .listener =
           [this, inTutorial, fail](const core::ServerReply& reply) {
             const Json saved = Json::parse(reply["contents"].textOr());
             // A refusal or a reply without a list changes nothing, and is no save.
             if (reply.failed() || !saved.isArray() || saved.size() == 0 ||
                 !std::ranges::all_of(saved.items(), &Json::isObject)) {
               return fail();
             }
             ui::removeLoadingModal(app_);
             app_.userInfoData.avatar_data = saved;
             dispatchEvent(
                 PostPartsFinishEvent{.data = saved.dump(), .tutorial = inTutorial && mode});
           },
       .gaveUp = fail});
}

AvatarPartsModel::AvatarPartsModel(App& app, std::string type)
    : app_(app), type_(std::move(type)) {}

AvatarPartsModel::~AvatarPartsModel() { cancelResends(); }

const std::vector<AvatarCategoryRecord>& AvatarPartsModel::getFashionData() {
  static const std::vector<AvatarCategoryRecord> categories{
      {"Images/avatar/hairPushed.png", 7, "mainHair", true},
      {"Images/avatar/frontHairPushed.png", 87, "subHair"},
      {"Images/avatar/chargingHairPushed.png", 165, "chargingHair", true},
      {"Images/avatar/topsPushed.png", 246, "tops"},
      {"Images/avatar/bottomsPushed.png", 327, "bottoms"},
      {"Images/avatar/setupPushed.png", 400, "setup"},
      {"Images/avatar/shoesPushed.png", 474, "shoes"},
      {"Images/avatar/goodsPushed.png", 550, "frontGoods", false, true}};
  return categories;
}

const std::vector<AvatarCategoryRecord>& AvatarPartsModel::getFaceData() {
  static const std::vector<AvatarCategoryRecord> categories{
      {"Images/avatar/skinColorPushed.jpg", 35, "skinColor", true},
      {"Images/avatar/eyebrowsPushed.jpg", 139, "eyebrow"},
      {"Images/avatar/eyePushed.jpg", 235, "eyes", true},
      {"Images/avatar/facePushed.jpg", 338, "cheek"},
      {"Images/avatar/mouthPushed.jpg", 442, "mouth", true},
      {"Images/avatar/nosePushed.jpg", 534, "nose", true}};
  return categories;
}

const std::vector<Color>& AvatarPartsModel::getHairColorData() {
  static const std::vector<Color> colors{
      {150, 80, 0},  {253, 135, 0},  {252, 188, 125}, {113, 104, 119}, {205, 195, 188},
      {230, 67, 66}, {217, 171, 52}, {88, 92, 165},   {186, 162, 128}, {67, 186, 255},
      {87, 220, 79}, {251, 247, 88}, {191, 107, 255}};
  return colors;
}

const std::vector<Color>& AvatarPartsModel::getSkinColorData() {
  static const std::vector<Color> colors{{255, 248, 245}, {255, 227, 210}, {252, 188, 125},
                                         {191, 124, 82},  {230, 217, 226}, {202, 202, 202},
                                         {255, 158, 134}, {181, 233, 255}};
  return colors;
}

void AvatarPartsModel::setColorID(const Json& colorParts) {
  auto& ids = app_.get<AvatarPartsModule>().hairColorIds;
  const auto& table = getHairColorData();
  ids.resize(table.size());
  for (const Json& part : colorParts.items()) {
    for (std::size_t i = 0; i < table.size(); ++i) {
      if (part["r"].numberOr(-1) == table[i].r && part["g"].numberOr(-1) == table[i].g &&
          part["b"].numberOr(-1) == table[i].b) {
        ids[i] = part["pid"];
      }
    }
  }
}

void AvatarPartsModel::request(const std::string& category,
                               std::function<void(const Json&)> listener, bool resent) {
  app_.get<core::Vxnetwork>().request(
      requests_, {.url = "/avatar/get_parts.php",
                  .fields = core::userFields(app_, {{"type", category},
                                                    {"update_type", type_},
                                                    {"mode", app_.get<AvatarPartsModule>().mode}}),
                  .listener = [listener](const core::ServerReply& reply) { listener(reply.json); },
                  // A fetch that is sent again waits for that; one that is not has no answer.
                  .gaveUp =
                      [listener, resent] {
                        if (!resent) listener(Json());
                      }});
}

void AvatarPartsModel::getParts(const std::string& category) {
  const auto answered = std::make_shared<bool>(false);
  const auto send = [this, category, answered] {
    if (*answered) return;
    request(
        category,
        [this, category, answered](const Json& data) {
          *answered = true;
          cancelResends();
          dispatchEvent(GetPartsEvent{data, category});
        },
        /*resent=*/true);
  };
  send();
  resends_.push_back(
      app_.timers().performWithDelay(requests_, kResendTime, send, Timers::kForever));
}

void AvatarPartsModel::getColor(const std::string& category) {
  request(category, [this, category](const Json& data) {
    dispatchEvent(GetColorEvent{data, category});
  });
}

void AvatarPartsModel::cancelResends() {
  for (const Timer& timer : std::exchange(resends_, {})) timer.cancel();
}

void AvatarPartsModel::checkParts(const Json& list) {
  if (list.exists()) postParts();
}

void AvatarPartsModel::postParts() { app_.get<AvatarPartsModule>().postParts(type_); }

void AvatarPartsModel::changeParts(const std::string& category, int clothType) {
  std::vector<Json> list = ownList(app_);
  if (category == "setup") {
    remove(list, {"centerBottoms", "frontBottoms", "backBottoms"});
    if (clothType == 3) empty(list, {"frontTops", "backTops"});
  } else if (clothType == 4) {
    empty(list, {"frontTops", "backTops"});
  } else if (category == "bottoms") {
    empty(list, {"frontBottoms", "backBottoms"});
    if (clothType == 1) remove(list, {"frontBottoms", "backBottoms"});
  } else if (category == "tops" && clothType == -1) {
    remove(list, {"centerTops", "frontTops", "backTops"});
  } else if (category == "mainHair" || category == "subHair") {
    empty(list, {"chargingBackHair", "chargingFrontHair"});
  } else if (category == "chargingHair") {
    empty(list, {kHairSlots[0], kHairSlots[1], kHairSlots[2], kHairSlots[3], kHairSlots[4]});
  }
  app_.userInfoData.avatar_data = Json::array(list);
}

void AvatarPartsModel::setParts(const AvatarPartOfferRecord& offer, const Json& piece,
                                std::optional<std::size_t> index) {
  std::vector<Json> list = ownList(app_);
  Json item = index && *index < list.size() ? list[*index] : Json::object();
  item = item.with("id", offer.pid)
             .with("name", piece["name"])
             .with("type", "image")
             .with("image_url", piece["image_url"])
             .with("contentWidth", piece["contentWidth"])
             .with("contentHeight", piece["contentHeight"])
             .with("frameIndex", piece["frameIndex"])
             .with("x", piece["x"])
             .with("y", piece["y"])
             .with("clothType", offer.clothType);
  if (offer.color) {
    item = item.with("r", offer.color->r).with("g", offer.color->g).with("b", offer.color->b);
  }
  // A given item is rewritten where it stands; the copy at the end goes with the repeats.
  if (index && *index < list.size()) list[*index] = item;
  list.push_back(item);
  app_.userInfoData.avatar_data = Json::array(list);
}

void AvatarPartsModel::removeParts(const Json& id, const std::optional<std::string>& slot) {
  if (!id.exists()) return;
  std::vector<Json> list = ownList(app_);
  std::erase_if(list, [&](const Json& item) {
    return item["id"] == id && (!slot || item["name"].textOr() == *slot);
  });
  app_.userInfoData.avatar_data = Json::array(list);
}

std::vector<Json> AvatarPartsModel::createUniqArray(const std::vector<Json>& list) {
  std::vector<Json> unique;
  for (const Json& item : list) {
    if (std::ranges::find(unique, item) == unique.end()) unique.push_back(item);
  }
  return unique;
}

}  // namespace vx::avatar
