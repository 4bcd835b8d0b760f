// The gacha: draws of avatar parts for points. Each draw spends a deal token, so a resent draw
// neither pays nor wins twice.
#include <algorithm>
#include <array>
#include <random>

#include "server/avatar/drawings.h"
#include "server/endpoints/groups.h"
#include "server/media/picture.h"
#include "server/model/deals.h"
#include "server/model/owned_parts.h"
#include "server/model/users.h"
#include "server/util/text.h"

namespace server {
namespace {

constexpr char kSchema[] = R"sql(
CREATE TABLE IF NOT EXISTS gacha_plays (
  id INTEGER PRIMARY KEY,
  user_id INTEGER NOT NULL REFERENCES users,
  gacha_id INTEGER NOT NULL,
  slot TEXT NOT NULL,
  drawing TEXT NOT NULL,
  played_at INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS gacha_plays_by_user ON gacha_plays (user_id);
)sql";

constexpr char kShort[] = "Fatal error point is not enough";

struct Prize {
  const char* slot;
  const char* drawing;
  int reality;
  Localized name;
};

struct Gacha {
  int id;
  Localized name;
  int point;
  std::array<int, 3> nameColor;
  std::vector<Prize> prizes;
};

// How often each rarity comes up, from 1 to 5.
constexpr std::array<int, 5> kWeights{46, 30, 14, 7, 3};

const std::vector<Gacha>& gachas() {
  static const std::vector<Gacha> kGachas{
      {1,
       {"ふんわりガチャ", "Fluffy gacha"},
       100,
       {92, 64, 30},
       {{"headGoods", "sprout", 1, {"ふたば", "Sprout"}},
        {"faceGoods", "plaster", 1, {"ばんそうこう", "Plaster"}},
        {"centerTops", "stripes", 1, {"しましまシャツ", "Striped shirt"}},
        {"headGoods", "beanie", 2, {"ニット帽", "Beanie"}},
        {"eyes", "starry", 2, {"きらきら目", "Starry eyes"}},
        {"centerTops", "overalls", 3, {"オーバーオール", "Overalls"}},
        {"headGoods", "catEars", 4, {"ねこみみ", "Cat ears"}},
        {"headGoods", "starPin", 5, {"ほしのピン", "Star pin"}}}},
      {2,
       {"きらきらガチャ", "Sparkle gacha"},
       200,
       {70, 40, 130},
       {{"faceGoods", "frames", 1, {"まるめがね", "Round frames"}},
        {"headGoods", "cap", 1, {"キャップ", "Cap"}},
        {"centerTops", "sailor", 2, {"セーラー服", "Sailor top"}},
        {"headGoods", "beret", 2, {"ベレー帽", "Beret"}},
        {"headGoods", "ribbon", 3, {"おおきなリボン", "Big ribbon"}},
        {"centerTops", "jacket", 3, {"ジャケット", "Jacket"}},
        {"headGoods", "headphones", 4, {"ヘッドホン", "Headphones"}},
        {"centerTops", "dress", 5, {"ワンピース", "Dress"}}}},
  };
  return kGachas;
}

const Gacha& requireGacha(const Call& call) {
  const std::int64_t id = call.integer("id");
  const auto found = std::ranges::find(gachas(), id, &Gacha::id);
  if (found == gachas().end()) throw Failure("invalid id");
  return *found;
}

AvatarPart partOf(const Prize& prize) { return {prize.slot, prize.drawing}; }

std::string prizeName(const Prize& prize) {
  return std::string("prize-") + prize.slot + "-" + prize.drawing + ".png";
}

// The prize worn by a sample figure, on the colour of its rarity.
void renderPrize(const MediaStore& media, const Prize& prize) {
  constexpr std::array<Rgb, 5> kBackgrounds{0xe4f4d2, 0xd6ecfa, 0xe6dcfa, 0xffdcea, 0xfff0b8};
  Look look = sampleLook(2);
  // Nothing on the head hides the prize.
  std::erase_if(look.parts, [&](const AvatarPart& part) {
    return part.slot == prize.slot || part.slot == "headGoods";
  });
  look.parts.push_back(partOf(prize));
  media.putAs(prizeName(prize), renderPortrait(look, kBackgrounds[prize.reality - 1]));
}

std::string prizeUrl(const Call& call, const Prize& prize) {
  const std::string path = MediaStore::pathOf(prizeName(prize));
  if (!call.media.read(path)) renderPrize(call.media, prize);
  return call.url(path);
}

std::string indexUrl(const Call& call, const Gacha& gacha) {
  const std::string name = "gacha-" + std::to_string(gacha.id) + ".png";
  const std::string path = MediaStore::pathOf(name);
  if (!call.media.read(path)) {
    call.media.putAs(name, renderSvg(readArt("gacha/index" + std::to_string(gacha.id) + ".svg")));
  }
  return call.url(path);
}

Json header(const Call& call, const Gacha& gacha) {
  return {{"id", gacha.id},
          {"name", gacha.name.in(call.language())},
          {"index_image", indexUrl(call, gacha)},
          {"point", gacha.point},
          {"name_color", gacha.nameColor},
          {"name_font_size", 34}};
}

Json card(const Call& call, const Prize& prize) {
  return {{"reality", prize.reality},
          {"image_url", prizeUrl(call, prize)},
          {"name", prize.name.in(call.language())},
          {"name_isVisible", true}};
}

std::int64_t playCount(const Call& call) {
  return call.db.integer("SELECT count(*) FROM gacha_plays WHERE user_id = ?", call.uid());
}

Json list(Call& call) {
  Json data = Json::array();
  for (const Gacha& gacha : gachas()) data.push_back(header(call, gacha));
  return {{"data", data}};
}

Json info(Call& call) {
  const Gacha& gacha = requireGacha(call);
  Json reply = header(call, gacha);
  Json prizes = Json::array();
  for (const Prize& prize : gacha.prizes) {
    Json item = card(call, prize);
    item["is_owned"] = ownsPart(call, call.uid(), partOf(prize));
    prizes.push_back(std::move(item));
  }
  reply["gachas"] = prizes;
  reply["deal_token"] = issueDealToken(call, call.uid());
  reply["play_count"] = playCount(call);
  return reply;
}

const Prize& draw(const Gacha& gacha) {
  std::mt19937 dice(std::random_device{}());
  std::discrete_distribution<int> rarities(kWeights.begin(), kWeights.end());
  int rarity = rarities(dice) + 1;
  std::vector<const Prize*> choices;
  // The nearest rarity below that the gacha has.
  for (; choices.empty() && rarity > 0; --rarity) {
    for (const Prize& prize : gacha.prizes) {
      if (prize.reality == rarity) choices.push_back(&prize);
    }
  }
  if (choices.empty()) return gacha.prizes.front();
  return *choices[std::uniform_int_distribution<std::size_t>(0, choices.size() - 1)(dice)];
}

Json play(Call& call) {
  const Gacha& gacha = requireGacha(call);
  const User user = requireUser(call, call.uid());
  // Looked at before the token is spent, so that a draw that is refused can be made again.
  if (user.point < gacha.point) throw Failure(kShort);
  if (!settleDeal(call, "gacha")) throw Failure("already drawn");
  const Prize& prize = draw(gacha);
  const std::int64_t balance = addPoints(call, call.uid(), -gacha.point);
  ownPart(call, call.uid(), partOf(prize));
  call.db.run(
      "INSERT INTO gacha_plays (user_id, gacha_id, slot, drawing, played_at) VALUES (?, ?, ?, ?, "
      "?)",
      call.uid(), gacha.id, prize.slot, prize.drawing, call.now());
  return {{"data", card(call, prize)},
          {"next_deal_token", issueDealToken(call, call.uid())},
          {"play_count", playCount(call)},
          {"time_is_money", balance}};
}

// Enough for two draws of the first gacha.
void welcome(const World& world, Id uid) { addPoints(world, uid, 2 * gachas().front().point); }

}  // namespace

void addGacha(Api& api) {
  api.schema(kDealSchema);
  api.schema(kOwnedPartsSchema);
  api.schema(kSchema);
  api.hooks.newAccount.push_back(welcome);
  api.seed("gacha prizes", [](const World& world) {
    for (const Gacha& gacha : gachas()) {
      for (const Prize& prize : gacha.prizes) renderPrize(world.media, prize);
    }
  });
  api.post("/gacha/get_gacha_list.php", list);
  api.post("/gacha/get_gacha_info.php", info);
  api.post("/gacha/play.php", play);
}

}  // namespace server
