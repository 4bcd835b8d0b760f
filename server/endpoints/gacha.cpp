// The gacha: draws of avatar parts for points. Each draw spends a deal token, so a resent draw
// neither pays nor wins twice.
#include <algorithm>
#include <array>
#include <random>

#include "server/avatar/catalogue.h"
#include "server/avatar/drawings.h"
#include "server/endpoints/groups.h"
#include "server/media/picture.h"
#include "server/model/deals.h"
#include "server/model/users.h"
#include "server/model/wardrobe.h"
#include "server/util/text.h"

namespace server {
namespace {

constexpr char kSchema[] = R"sql(
CREATE TABLE IF NOT EXISTS gacha_plays (
  id INTEGER PRIMARY KEY,
  user_id INTEGER NOT NULL REFERENCES users,
  gacha_id INTEGER NOT NULL,
  pid INTEGER NOT NULL,
  played_at INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS gacha_plays_by_user ON gacha_plays (user_id);
)sql";

constexpr char kShort[] = "Fatal error point is not enough";

// A prize is a part of the avatar catalogue that has to be won.
struct Prize {
  const char* type;
  const char* part;
  int reality;
  Localized name;

  const CataloguePart& catalogued() const { return partNamed(type, part); }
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
       {{"tops", "prize-tee-pink", 1, {"ピンクのTシャツ", "Pink tee"}},
        {"bottoms", "prize-shorts-mint", 1, {"ミントのショートパンツ", "Mint shorts"}},
        {"shoes", "prize-sneakers-pink", 1, {"ピンクのスニーカー", "Pink sneakers"}},
        {"tops", "prize-hoodie-mint", 2, {"ミントのパーカー", "Mint hoodie"}},
        {"setup", "prize-dress-pink", 2, {"ピンクのワンピース", "Pink dress"}},
        {"tops", "prize-overalls-pink", 3, {"ピンクのオーバーオール", "Pink overalls"}},
        {"tops", "prize-sailor-pink", 4, {"ピンクのセーラー服", "Pink sailor top"}},
        {"setup", "prize-dress-gold", 5, {"きんいろのワンピース", "Golden dress"}}}},
      {2,
       {"きらきらガチャ", "Sparkle gacha"},
       200,
       {70, 40, 130},
       {{"tops", "prize-stripes-plum", 1, {"むらさきのボーダー", "Plum stripes"}},
        {"bottoms", "prize-skirt-gold", 1, {"きんいろのスカート", "Golden skirt"}},
        {"shoes", "prize-boots-pink", 1, {"ピンクのブーツ", "Pink boots"}},
        {"tops", "prize-jacket-plum", 2, {"むらさきのジャケット", "Plum jacket"}},
        {"bottoms", "prize-trousers-cream", 2, {"クリーム色のパンツ", "Cream trousers"}},
        {"setup", "prize-dress-plum", 3, {"むらさきのワンピース", "Plum dress"}},
        {"tops", "prize-hoodie-gold", 4, {"きんいろのパーカー", "Golden hoodie"}},
        {"setup", "prize-dress-mint", 5, {"ミントのワンピース", "Mint dress"}}}},
  };
  return kGachas;
}

const Gacha& requireGacha(const Call& call) {
  const std::int64_t id = call.integer("id");
  const auto found = std::ranges::find(gachas(), id, &Gacha::id);
  if (found == gachas().end()) throw Failure("invalid id");
  return *found;
}

// The picture that the editors show of the part.
std::string prizeUrl(const Call& call, const Prize& prize) {
  return call.url(storeThumbnail(call.media, prize.catalogued()));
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
    item["is_owned"] = ownsPart(call, call.uid(), prize.catalogued());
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
  givePart(call, call.uid(), prize.catalogued().pid);
  call.db.run("INSERT INTO gacha_plays (user_id, gacha_id, pid, played_at) VALUES (?, ?, ?, ?)",
              call.uid(), gacha.id, prize.catalogued().pid, call.now());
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
  api.schema(kWardrobeSchema);
  api.schema(kSchema);
  api.hooks.newAccount.push_back(welcome);
  api.seed("gacha prizes", [](const World& world) {
    for (const Gacha& gacha : gachas()) {
      for (const Prize& prize : gacha.prizes) storeThumbnail(world.media, prize.catalogued());
    }
  });
  api.post("/gacha/get_gacha_list.php", list);
  api.post("/gacha/get_gacha_info.php", info);
  api.post("/gacha/play.php", play);
}

}  // namespace server
