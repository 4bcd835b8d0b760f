#include "server/avatar/catalogue.h"

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>

namespace server {
namespace {

constexpr Rgb kWhite = 0xffffff, kGreen = 0x98d24d, kCoral = 0xf2647c, kRed = 0xd9534f,
              kYellow = 0xf2b53c, kSky = 0x7cc4ea, kDenim = 0x5b8fc9, kNavy = 0x3f5a8c,
              kTeal = 0x4fb8a8, kLilac = 0xb79ae0, kSlate = 0x4a5568, kKhaki = 0xc9b08a,
              kLeather = 0x7a5040;

// The first pid of each category, so that a part keeps its pid when others are added after it.
const std::map<std::string_view, int> kFirstPids{
    {"skinColor", 101}, {"hairColor", 205},    {"eyebrow", 301},   {"eyes", 321},
    {"cheek", 341},     {"mouth", 361},        {"nose", 381},      {"mainHair", 401},
    {"subHair", 431},   {"chargingHair", 451}, {"tops", 501},      {"bottoms", 601},
    {"setup", 651},     {"shoes", 701},        {"frontGoods", 801}};

// The hair colours in the order of the editor's palette. The fifth is the one that a figure
// without a hair colour wears, and has the pid 209 that the app gives it.
constexpr std::array<Rgb, 13> kHairColors{0x965000, 0xfd8700, 0xfcbc7d, 0x716877, 0xcdc3bc,
                                          0xe64342, 0xd9ab34, 0x585ca5, 0xbaa280, 0x43baff,
                                          0x57dc4f, 0xfbf758, 0xbf6bff};

class Wardrobe {
 public:
  std::vector<CataloguePart> parts;

  void add(std::string type, std::string name, std::vector<AvatarPart> pieces,
           ClothType clothType = ClothType::none) {
    CataloguePart& part = next(std::move(type), std::move(name));
    part.pieces = std::move(pieces);
    part.clothType = clothType;
  }

  void color(std::string type, std::string name, Rgb color) {
    next(std::move(type), std::move(name)).color = color;
  }

  // A part of one drawing in its slot.
  void single(std::string type, const std::string& slot, const Piece& piece) {
    add(type, nameOf(piece), {{slot, std::string(piece.drawing), piece.color}});
  }

  static std::string nameOf(const Piece& piece) {
    if (!piece.color) return std::string(piece.drawing);
    std::array<char, 8> hex{};
    std::snprintf(hex.data(), hex.size(), "%06x", *piece.color & 0xffffff);
    return std::string(piece.drawing) + "-" + hex.data();
  }

 private:
  CataloguePart& next(std::string type, std::string name) {
    int& pid = pids_.try_emplace(type, kFirstPids.at(type)).first->second;
    return parts.emplace_back(
        CataloguePart{.pid = pid++, .type = std::move(type), .name = std::move(name)});
  }

  std::map<std::string, int> pids_;
};

std::vector<CataloguePart> wardrobe() {
  Wardrobe w;
  for (const auto& [name, skin] :
       std::initializer_list<std::pair<const char*, Rgb>>{{"fair", 0xffe9da},
                                                          {"peach", 0xffe3cc},
                                                          {"honey", 0xf5cda6},
                                                          {"tan", 0xe6b088},
                                                          {"bronze", 0xc98f66},
                                                          {"cocoa", 0x9a6a4c},
                                                          {"mint", 0xd8f2dc},
                                                          {"lilac", 0xeadcf6}}) {
    w.color("skinColor", name, skin);
  }
  for (std::size_t i = 0; i < kHairColors.size(); ++i) {
    w.color("hairColor", "palette" + std::to_string(i + 1), kHairColors[i]);
  }

  for (const char* brow : {"soft", "bold", "dots", "arched", "thin", "worried", "angry", "short"}) {
    w.single("eyebrow", "eyebrow", {brow});
  }
  for (const Piece& eyes : std::initializer_list<Piece>{{"round"},
                                                        {"round", 0x8f6ad0},
                                                        {"round", 0x3f8fc4},
                                                        {"dot"},
                                                        {"bright"},
                                                        {"calm"},
                                                        {"lashes"},
                                                        {"lashes", 0x4b9a62},
                                                        {"starry"},
                                                        {"starry", 0xc9832e}}) {
    w.single("eyes", "eyes", eyes);
  }
  for (const char* cheek :
       {"blush", "freckles", "lines", "hearts", "stars", "swirls", "rosy", "sparkles"}) {
    w.single("cheek", "cheek", {cheek});
  }
  for (const char* mouth : {"smile", "open", "small", "cat", "grin", "fang", "tongue", "pout"}) {
    w.single("mouth", "mouth", {mouth});
  }
  for (const char* nose : {"dot", "hook", "button", "round", "tiny", "pointed", "line", "snub"}) {
    w.single("nose", "nose", {nose});
  }

  for (const auto& [name, front, back] :
       std::initializer_list<std::array<const char*, 3>>{{"short", "short", "short"},
                                                         {"spiky", "spiky", "short"},
                                                         {"curly", "curly", "curly"},
                                                         {"swept", "swept", "short"},
                                                         {"bob", "bob", "bob"},
                                                         {"long", "long", "long"},
                                                         {"twintails", "wispy", "twintails"},
                                                         {"buns", "wispy", "buns"},
                                                         {"ponytail", "wispy", "ponytail"}}) {
    w.add("mainHair", name, {{"mainBackHair", back}, {"mainFrontHair", front}});
  }
  for (const char* lock : {"ahoge", "sidelocks", "braid"}) {
    w.single("subHair", "subFrontHair", {lock});
  }
  for (const char* style : {"drills", "afro"}) {
    w.add("chargingHair", style, {{"chargingBackHair", style}, {"chargingFrontHair", style}});
  }

  for (const auto& [top, sleeves] :
       std::initializer_list<std::pair<Piece, Piece>>{{{"jacket", kSlate}, {"long", kSlate}},
                                                      {{"hoodie", kGreen}, {"long", kGreen}},
                                                      {{"sailor", kNavy}, {"long", kWhite}},
                                                      {{"hoodie", kLilac}, {"long", kLilac}},
                                                      {{"tee", kYellow}, {"short", kYellow}},
                                                      {{"overalls", kYellow}, {"short", kYellow}},
                                                      {{"tee", kCoral}, {"short", kCoral}},
                                                      {{"stripes", kTeal}, {"short", kWhite}},
                                                      {{"tee", kDenim}, {"short", kDenim}},
                                                      {{"stripes", kRed}, {"long", kWhite}},
                                                      {{"hoodie", kCoral}, {"long", kCoral}},
                                                      {{"tee", kGreen}, {"short", kGreen}},
                                                      {{"jacket", kKhaki}, {"long", kKhaki}},
                                                      {{"hoodie", kSky}, {"long", kSky}}}) {
    w.add("tops", Wardrobe::nameOf(top) + "-" + Wardrobe::nameOf(sleeves),
          topPieces(top, sleeves, ClothType::separate), ClothType::separate);
  }
  for (const Piece& bottom : std::initializer_list<Piece>{{"trousers", kKhaki},
                                                          {"trousers", kNavy},
                                                          {"trousers", kDenim},
                                                          {"trousers", kSlate},
                                                          {"shorts", kSlate},
                                                          {"shorts", kDenim},
                                                          {"shorts", kCoral},
                                                          {"shorts", kKhaki},
                                                          {"skirt", kNavy},
                                                          {"skirt", kWhite},
                                                          {"skirt", kDenim},
                                                          {"skirt", kCoral}}) {
    w.add("bottoms", Wardrobe::nameOf(bottom), bottomPieces(bottom),
          bottom.drawing == "skirt" ? ClothType::overLegs : ClothType::separate);
  }
  for (const auto& [dress, sleeves] :
       std::initializer_list<std::pair<Piece, Piece>>{{{"dress", kSky}, {"short", kWhite}},
                                                      {{"dress", kCoral}, {"short", kWhite}},
                                                      {{"dress", kLilac}, {"long", kLilac}},
                                                      {{"dress", kYellow}, {"short", kWhite}},
                                                      {{"dress", kGreen}, {"short", kGreen}},
                                                      {{"dress", kNavy}, {"long", kWhite}},
                                                      {{"dress", kRed}, {"short", kRed}},
                                                      {{"dress", kTeal}, {"short", kWhite}}}) {
    w.add("setup", Wardrobe::nameOf(dress) + "-" + Wardrobe::nameOf(sleeves),
          topPieces(dress, sleeves, ClothType::onePiece), ClothType::onePiece);
  }
  for (const Piece& shoes : std::initializer_list<Piece>{{"sneakers", kCoral},
                                                         {"sneakers", kNavy},
                                                         {"sneakers", kRed},
                                                         {"sneakers", kYellow},
                                                         {"sneakers", kGreen},
                                                         {"sneakers", kWhite},
                                                         {"boots", kLeather},
                                                         {"boots", kWhite},
                                                         {"boots", kYellow},
                                                         {"straps", kRed},
                                                         {"straps", kLeather}}) {
    w.add("shoes", Wardrobe::nameOf(shoes), pairPieces("Shoes", shoes));
  }
  for (const char* hat : {"flower", "headphones", "beret", "catEars", "sprout", "ribbon", "starPin",
                          "cap", "beanie"}) {
    w.single("frontGoods", "headGoods", {hat});
  }
  for (const char* goods : {"glasses", "frames", "plaster"}) {
    w.single("frontGoods", "faceGoods", {goods});
  }
  w.single("frontGoods", "frontGoods", {"microphone"});
  return std::move(w.parts);
}

// The gacha's prizes, in colours that the wardrobe does not have, owned once they have been won.
// Their pids lie above the wardrobe's in each category, with room for it to grow.
std::vector<CataloguePart> prizes() {
  constexpr Rgb kPink = 0xff9ec4, kMint = 0x8fdcc0, kGold = 0xf7c948, kPlum = 0x9a6bc0,
                kCream = 0xfff1d0;
  std::vector<CataloguePart> parts;
  const auto add = [&](int pid, std::string type, std::string name, std::vector<AvatarPart> pieces,
                       ClothType clothType, int rarity) {
    parts.push_back({.pid = pid,
                     .type = std::move(type),
                     .name = std::move(name),
                     .pieces = std::move(pieces),
                     .clothType = clothType,
                     .rarity = rarity,
                     .everyoneOwnsIt = false});
  };
  const auto top = [&](int pid, std::string name, Piece body, Piece sleeves, int rarity) {
    add(pid, "tops", std::move(name), topPieces(body, sleeves, ClothType::separate),
        ClothType::separate, rarity);
  };
  const auto dress = [&](int pid, std::string name, Piece body, Piece sleeves, int rarity) {
    add(pid, "setup", std::move(name), topPieces(body, sleeves, ClothType::onePiece),
        ClothType::onePiece, rarity);
  };
  top(561, "prize-tee-pink", {"tee", kPink}, {"short", kPink}, 1);
  add(631, "bottoms", "prize-shorts-mint", bottomPieces({"shorts", kMint}), ClothType::separate, 1);
  add(751, "shoes", "prize-sneakers-pink", pairPieces("Shoes", {"sneakers", kPink}),
      ClothType::none, 1);
  top(562, "prize-hoodie-mint", {"hoodie", kMint}, {"long", kMint}, 2);
  dress(681, "prize-dress-pink", {"dress", kPink}, {"short", kWhite}, 2);
  top(563, "prize-overalls-pink", {"overalls", kPink}, {"short", kWhite}, 3);
  top(564, "prize-sailor-pink", {"sailor", kPink}, {"long", kWhite}, 4);
  dress(682, "prize-dress-gold", {"dress", kGold}, {"short", kGold}, 5);
  top(565, "prize-stripes-plum", {"stripes", kPlum}, {"short", kWhite}, 1);
  add(632, "bottoms", "prize-skirt-gold", bottomPieces({"skirt", kGold}), ClothType::overLegs, 1);
  add(752, "shoes", "prize-boots-pink", pairPieces("Shoes", {"boots", kPink}), ClothType::none, 1);
  top(566, "prize-jacket-plum", {"jacket", kPlum}, {"long", kPlum}, 2);
  add(633, "bottoms", "prize-trousers-cream", bottomPieces({"trousers", kCream}),
      ClothType::separate, 2);
  dress(683, "prize-dress-plum", {"dress", kPlum}, {"long", kPlum}, 3);
  top(567, "prize-hoodie-gold", {"hoodie", kGold}, {"long", kGold}, 4);
  dress(684, "prize-dress-mint", {"dress", kMint}, {"long", kCream}, 5);
  return parts;
}

// Each list is one function; a list that comes later takes pids that the earlier ones leave free.
constexpr std::array kLists{wardrobe, prizes};

}  // namespace

std::vector<AvatarPart> topPieces(const Piece& top, const Piece& sleeves, ClothType type) {
  std::vector<AvatarPart> pieces{{"centerTops", std::string(top.drawing), top.color, type}};
  std::ranges::move(pairPieces("Tops", sleeves), std::back_inserter(pieces));
  return pieces;
}

std::vector<AvatarPart> bottomPieces(const Piece& bottom) {
  if (bottom.drawing == "skirt") {
    return {{"centerBottoms", "skirt", bottom.color, ClothType::overLegs}};
  }
  std::vector<AvatarPart> pieces{{"centerBottoms", "waist", bottom.color, ClothType::separate}};
  std::ranges::move(pairPieces("Bottoms", bottom), std::back_inserter(pieces));
  return pieces;
}

std::vector<AvatarPart> pairPieces(const std::string& slot, const Piece& piece) {
  return {{"back" + slot, std::string(piece.drawing), piece.color},
          {"front" + slot, std::string(piece.drawing), piece.color}};
}

const std::vector<CataloguePart>& catalogue() {
  static const std::vector<CataloguePart> parts = [] {
    std::vector<CataloguePart> all;
    for (const auto list : kLists) std::ranges::move(list(), std::back_inserter(all));
    return all;
  }();
  return parts;
}

const CataloguePart* findPart(int pid) {
  const auto& parts = catalogue();
  const auto found = std::ranges::find(parts, pid, &CataloguePart::pid);
  return found == parts.end() ? nullptr : &*found;
}

const CataloguePart& partNamed(std::string_view type, std::string_view name) {
  for (const CataloguePart& part : catalogue()) {
    if (part.type == type && part.name == name) return part;
  }
  throw std::logic_error("no " + std::string(type) + " named " + std::string(name));
}

std::vector<const CataloguePart*> partsOfType(std::string_view type) {
  std::vector<const CataloguePart*> found;
  for (const CataloguePart& part : catalogue()) {
    if (part.type == type) found.push_back(&part);
  }
  return found;
}

LookIds identify(const Look& look) {
  LookIds ids{.partIds = std::vector<int>(look.parts.size(), 0)};
  for (const CataloguePart& part : catalogue()) {
    if (part.color) {
      if (part.type == "hairColor" && *part.color == look.hairColor && !ids.hairColor) {
        ids.hairColor = part.pid;
      }
      if (part.type == "skinColor" && *part.color == look.skinColor && !ids.skinColor) {
        ids.skinColor = part.pid;
      }
      continue;
    }
    std::vector<std::size_t> places;
    for (const AvatarPart& piece : part.pieces) {
      for (std::size_t i = 0; i < look.parts.size(); ++i) {
        if (!ids.partIds[i] && look.parts[i] == piece) {
          places.push_back(i);
          break;
        }
      }
    }
    if (places.size() != part.pieces.size()) continue;
    for (const std::size_t i : places) ids.partIds[i] = part.pid;
  }
  return ids;
}

}  // namespace server
