// Presents, which the user earns by meeting a condition, and the store's catalogue. The store sells
// nothing here: a product is marked as the user's when a present gave it.
#include <algorithm>
#include <span>

#include "server/endpoints/groups.h"
#include "server/model/belongings.h"
#include "server/model/connections.h"
#include "server/model/relations.h"
#include "server/model/samples.h"
#include "server/model/users.h"
#include "server/spaces/styles.h"

namespace server {
namespace {

enum class Condition { none, share, invite, connected, follow };

struct Item {
  const char* type;  // "stamp", "style" or "other"
  Id id;             // of the stamp set or style, or of its own
  Localized name;
  Localized detail;
  Id sampleStamp = 0;  // whose sound is the sample and whose picture the item's
  int added = 0;       // the newest first in the sort "new"
};

struct Present {
  Item item;
  Condition condition;
  const char* network = "";  // of the network conditions
  Localized wording;
};

struct Product {
  Item item;
  Localized price;
};

const Item kFrogs{"stamp",
                  3,
                  {"かえるのスタンプ", "Frog stamps"},
                  {"雨の日も元気なかえるの4つのスタンプです。",
                   "Four stamps of a frog who loves "
                   "rainy days."},
                  301,
                  3};
const Item kCamp{"style",
                 5,
                 {"星空キャンプの背景", "Starlit camp background"},
                 {"スペースの背景を星空のキャンプ場にできます。",
                  "Turns a space into a campsite under the stars."},
                 0,
                 2};
const Item kHumming{"other",
                    1,
                    {"ことりの着信ボイス", "Birdsong ringtone"},
                    {"ことりが歌う、やさしい着信ボイスです。", "A gentle ringtone sung by a bird."},
                    105,
                    1};

const Present kPresents[] = {
    {kFrogs,
     Condition::share,
     "line",
     {"LINEでこのプレゼントをシェアしてね", "Share this present on LINE"}},
    {kCamp, Condition::follow, "", {"サンプルのユーザーをフォローしてね", "Follow a sample user"}},
    {kHumming,
     Condition::connected,
     "twitter",
     {"Twitterと連携してね", "Connect your Twitter account"}},
};

const Product kProducts[] = {
    {kFrogs, {"120メロ", "120 Melo"}},
    {{"stamp",
      1,
      {"ことりのスタンプ", "Bird stamps"},
      {"あいさつに使える、ことりの8つのスタンプです。", "Eight bird stamps for every greeting."},
      102,
      0},
     {"無料", "Free"}},
    {{"stamp",
      2,
      {"ねこのスタンプ", "Cat stamps"},
      {"気持ちを伝える、ねこの8つのスタンプです。", "Eight cat stamps to say how you feel."},
      202,
      0},
     {"無料", "Free"}},
    {kCamp, {"200メロ", "200 Melo"}},
    {{"style",
      4,
      {"ビーチの背景", "Beach background"},
      {"スペースの背景を夏のビーチにできます。", "Turns a space into a summer beach."},
      0,
      4},
     {"200メロ", "200 Melo"}},
    {kHumming, {"80メロ", "80 Melo"}},
};

// A present or product of the request's `type` and `type_id`; refuses others.
template <class Entry>
const Entry& requireEntry(const Call& call, std::span<const Entry> entries) {
  const std::string type = call.text("type");
  const Id id = call.integer("type_id");
  const auto found = std::ranges::find_if(
      entries, [&](const Entry& entry) { return entry.item.type == type && entry.item.id == id; });
  if (found == entries.end()) throw Failure("invalid type_id");
  return *found;
}

// The sort of the lists: none or "" by popularity (the catalogue's order), "new", or one type.
template <class Entry>
std::vector<const Entry*> sorted(const Call& call, std::span<const Entry> entries) {
  const std::string sort = call.has("sort") ? call.text("sort") : std::string();
  std::vector<const Entry*> chosen;
  for (const Entry& entry : entries) {
    if (sort.empty() || sort == "new" || sort == entry.item.type) chosen.push_back(&entry);
  }
  if (sort == "new") {
    std::ranges::stable_sort(chosen, std::greater{},
                             [](const Entry* entry) { return entry->item.added; });
  }
  return chosen;
}

std::optional<StampMedia> sampleOf(const Call& call, const Item& item) {
  if (item.sampleStamp == 0 || !call.hooks.anyStamp) return std::nullopt;
  return call.hooks.anyStamp(call, item.sampleStamp);
}

std::string pictureOf(const Call& call, const Item& item) {
  if (item.type == std::string_view("style")) return call.url(thumbnailOf(requireStyle(item.id)));
  if (item.type == std::string_view(kStampSet) && call.hooks.genrePictures) {
    const auto pictures = call.hooks.genrePictures(call, item.id);
    if (!pictures.empty()) return call.url(pictures.front());
  }
  if (const auto sample = sampleOf(call, item))
    return call.url(pictureForReader(call, sample->image));
  return "";
}

// What the present and product pages show.
Json itemJson(const Call& call, const Item& item) {
  Json record = {{"image", pictureOf(call, item)},
                 {"name", item.name.in(call.language())},
                 {"detail", item.detail.in(call.language())}};
  if (const auto sample = sampleOf(call, item)) {
    record["sound"] = call.url(voiceForReader(call, {.path = sample->sound}).path);
  }
  return record;
}

Json subOf(const Call& call, const Item& item) {
  Json sub = Json::array();
  if (item.type != std::string_view(kStampSet) || !call.hooks.genrePictures) return sub;
  for (const std::string& picture : call.hooks.genrePictures(call, item.id)) {
    sub.push_back({{"image", call.url(picture)}});
  }
  return sub;
}

Id sampleUserToFollow(const Call& call) { return sampleUsers(call).at(0).id; }

const char* conditionType(Condition condition) {
  switch (condition) {
    case Condition::share:
      return "sns_post";
    case Condition::invite:
      return "sns_invite";
    case Condition::connected:
      return "sns_connected";
    case Condition::follow:
      return "follow";
    case Condition::none:
      break;
  }
  return "";
}

std::string conditionValue(const Call& call, const Present& present) {
  if (present.condition == Condition::follow) return std::to_string(sampleUserToFollow(call));
  return present.network;
}

// Shares and invitations are recorded by the sharing group; a share of a present names its id.
bool isMet(const Call& call, const Present& present) {
  switch (present.condition) {
    case Condition::none:
      return true;
    case Condition::share:
      return call.db.exists(
          "SELECT 1 FROM shares WHERE user_id = ? AND network = ? AND type = 'present' AND "
          "status = ?",
          call.uid(), present.network, std::to_string(present.item.id));
    case Condition::invite:
      return call.db.exists(
          "SELECT 1 FROM shares WHERE user_id = ? AND network = ? AND type LIKE 'invite%'",
          call.uid(), present.network);
    case Condition::connected:
      return isConnected(call, call.uid(), present.network);
    case Condition::follow:
      return isFollowing(call, call.uid(), sampleUserToFollow(call));
  }
  return false;
}

Json presentList(Call& call) {
  Json rows = Json::array();
  for (const Present* present : sorted<Present>(call, kPresents)) {
    rows.push_back({{"presentType", present->item.type},
                    {"presentID", present->item.id},
                    {"image", pictureOf(call, present->item)},
                    {"comment", present->item.name.in(call.language())},
                    {"condition", present->wording.in(call.language())}});
  }
  return {{"presents", rows}};
}

Json showPresent(Call& call) {
  const Present& present = requireEntry<Present>(call, kPresents);
  Json record = itemJson(call, present.item);
  record["condition"] = present.wording.in(call.language());
  record["condition_type"] = conditionType(present.condition);
  record["condition_value"] = conditionValue(call, present);
  const int state = owns(call, call.uid(), present.item.type, present.item.id) ? 1
                    : isMet(call, present)                                     ? 0
                                                                               : 2;
  Json reply = {{"presents", record}, {"is_downloaded", state}, {"sub", subOf(call, present.item)}};
  if (present.condition == Condition::follow) reply["followed"] = isMet(call, present);
  return reply;
}

Json downloadPresent(Call& call) {
  const Present& present = requireEntry<Present>(call, kPresents);
  if (owns(call, call.uid(), present.item.type, present.item.id)) {
    throw Failure("already downloaded");
  }
  if (!isMet(call, present)) throw Failure("condition not met");
  give(call, call.uid(), present.item.type, present.item.id);
  return {};
}

Json productList(Call& call) {
  Json rows = Json::array();
  for (const Product* product : sorted<Product>(call, kProducts)) {
    rows.push_back({{"purchaseType", product->item.type},
                    {"purchaseID", product->item.id},
                    {"image", pictureOf(call, product->item)},
                    {"comment", product->item.name.in(call.language())},
                    {"price", product->price.in(call.language())}});
  }
  return {{"purchases", rows}};
}

Json showProduct(Call& call) {
  const Product& product = requireEntry<Product>(call, kProducts);
  Json record = itemJson(call, product.item);
  record["price"] = product.price.in(call.language());
  return {{"product", record},
          {"is_downloaded", owns(call, call.uid(), product.item.type, product.item.id) ? 1 : 0},
          {"sub", subOf(call, product.item)}};
}

}  // namespace

void addStore(Api& api) {
  api.schema(kBelongingSchema);
  api.post("/presents/present_list.php", presentList);
  api.post("/presents/show.php", showPresent);
  api.post("/presents/download.php", downloadPresent);
  api.post("/store/list.php", productList);
  api.post("/store/show.php", showProduct);
}

}  // namespace server
