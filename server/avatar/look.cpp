#include "server/avatar/look.h"

#include <array>
#include <random>
#include <string_view>

namespace server {
namespace {

constexpr Rgb kWhite = 0xffffff, kGreen = 0x98d24d, kCoral = 0xf2647c, kRed = 0xd9534f,
              kYellow = 0xf2b53c, kSky = 0x7cc4ea, kDenim = 0x5b8fc9, kNavy = 0x3f5a8c,
              kTeal = 0x4fb8a8, kLilac = 0xb79ae0, kSlate = 0x4a5568, kKhaki = 0xc9b08a,
              kLeather = 0x7a5040;
constexpr Rgb kFair = 0xffe9da, kPeach = 0xffe3cc, kHoney = 0xf5cda6, kTan = 0xe6b088,
              kBronze = 0xc98f66;

// A drawing in a colour; without a drawing, nothing is worn.
struct Piece {
  std::string_view drawing = {};
  std::optional<Rgb> color = {};
};

struct Hair {
  std::string_view front;
  std::string_view back;
  bool fitsUnderHat = false;
};

struct Face {
  Piece eyes;
  std::string_view nose, mouth, eyebrow, cheek;
};

struct Outfit {
  Piece top, sleeves, bottom, shoes;
};

struct Recipe {
  Hair hair;
  Rgb hairColor, skinColor;
  Face face;
  Outfit outfit;
  Piece headGoods = {}, faceGoods = {}, frontGoods = {};
};

constexpr Hair kShort{"short", "short"}, kSpiky{"spiky", "short"}, kCurly{"curly", "curly"},
    kSwept{"swept", "short", true}, kBob{"bob", "bob", true}, kLong{"long", "long", true},
    kTwintails{"wispy", "twintails"}, kBuns{"wispy", "buns"}, kPonytail{"wispy", "ponytail"};

// clang-format off
constexpr std::array<Recipe, 12> kSamples{{
    {kBob, 0xffa6bc, kFair, {{"lashes"}, "dot", "smile", "soft", "lines"},
     {{"dress", kSky}, {"short", kWhite}, {}, {"straps", kRed}}, {"flower"}},
    {kSwept, 0x7f9cd0, kPeach, {{"dot"}, "hook", "smile", "bold", "blush"},
     {{"jacket", kSlate}, {"long", kSlate}, {"trousers", kKhaki}, {"boots", kLeather}},
     {}, {"glasses"}},
    {kShort, 0x8a5a3c, kPeach, {{"round"}, "dot", "open", "soft", "blush"},
     {{"hoodie", kGreen}, {"long", kGreen}, {"trousers", kNavy}, {"sneakers", kCoral}},
     {"headphones"}},
    {kLong, 0x5a4a5e, kPeach, {{"calm"}, "hook", "small", "soft", "blush"},
     {{"sailor", kNavy}, {"long", kWhite}, {"skirt", kNavy}, {"straps", kLeather}}, {"beret"}},
    {kBob, 0xfff8f2, kHoney, {{"starry", 0xc9832e}, "button", "cat", "dots", "lines"},
     {{"hoodie", kLilac}, {"long", kLilac}, {"shorts", kSlate}, {"boots", kWhite}}, {"catEars"}},
    {kSpiky, 0xf08a4a, kHoney, {{"bright"}, "hook", "grin", "bold", "freckles"},
     {{"tee", kYellow}, {"short", kYellow}, {"shorts", kDenim}, {"sneakers", kNavy}},
     {}, {"plaster"}},
    {kCurly, 0x6a4636, kBronze, {{"round"}, "button", "open", "soft", "blush"},
     {{"overalls", kYellow}, {"short", kYellow}, {"trousers", kDenim}, {"sneakers", kRed}},
     {"sprout"}},
    {kTwintails, 0xffdf86, kFair, {{"starry"}, "dot", "fang", "soft", "lines"},
     {{"tee", kCoral}, {"short", kCoral}, {"skirt", kWhite}, {"boots", kLeather}},
     {"ribbon"}, {}, {"microphone"}},
    {kBuns, kLilac, kPeach, {{"round", 0x8f6ad0}, "dot", "cat", "dots", "blush"},
     {{"stripes", kTeal}, {"short", kWhite}, {"shorts", kCoral}, {"sneakers", kYellow}},
     {"starPin"}},
    {kSwept, 0x55505a, kPeach, {{"bright"}, "dot", "smile", "bold", "blush"},
     {{"tee", kDenim}, {"short", kDenim}, {"shorts", kKhaki}, {"sneakers", kGreen}}, {"cap"}},
    {kPonytail, 0xa8603c, kTan, {{"lashes", 0x4b9a62}, "dot", "open", "soft", "freckles"},
     {{"stripes", kRed}, {"long", kWhite}, {"skirt", kDenim}, {"boots", kYellow}},
     {}, {"frames"}},
    {kLong, 0x6a4636, kBronze, {{"round"}, "dot", "smile", "soft", "blush"},
     {{"hoodie", kCoral}, {"long", kCoral}, {"trousers", kSlate}, {"sneakers", kWhite}},
     {"beanie"}},
}};
// clang-format on

constexpr std::array kBrightColors{kGreen, kCoral, kRed, kYellow, kSky, kTeal, kLilac};
constexpr std::array<Piece, 3> kHats{{{"beret"}, {"cap"}, {"beanie"}}};
constexpr std::array<Piece, 6> kTrinkets{
    {{}, {"headphones"}, {"ribbon"}, {"flower"}, {"sprout"}, {"starPin"}}};

Look dress(const Recipe& recipe) {
  Look look{.hairColor = recipe.hairColor, .skinColor = recipe.skinColor, .parts = {}};
  const auto wear = [&](std::string slot, const Piece& piece, ClothType type = ClothType::none) {
    if (piece.drawing.empty()) return;
    look.parts.push_back({std::move(slot), std::string(piece.drawing), piece.color, type});
  };
  const auto wearPair = [&](const std::string& slot, const Piece& piece) {
    wear("back" + slot, piece);
    wear("front" + slot, piece);
  };

  wear("mainBackHair", {recipe.hair.back});
  wear("eyes", recipe.face.eyes);
  wear("nose", {recipe.face.nose});
  wear("mouth", {recipe.face.mouth});
  wear("eyebrow", {recipe.face.eyebrow});
  wear("cheek", {recipe.face.cheek});
  wear("mainFrontHair", {recipe.hair.front});
  wear("faceGoods", recipe.faceGoods);
  wear("headGoods", recipe.headGoods);

  const auto& [top, sleeves, bottom, shoes] = recipe.outfit;
  wear("centerTops", top, bottom.drawing.empty() ? ClothType::onePiece : ClothType::separate);
  wearPair("Tops", sleeves);
  if (bottom.drawing == "skirt") {
    wear("centerBottoms", bottom, ClothType::overLegs);
  } else if (!bottom.drawing.empty()) {
    wear("centerBottoms", {"waist", bottom.color}, ClothType::separate);
    wearPair("Bottoms", bottom);
  }
  wearPair("Shoes", shoes);
  wear("frontGoods", recipe.frontGoods);
  return look;
}

}  // namespace

Look sampleLook(std::size_t index) { return dress(kSamples[index % kSamples.size()]); }

Look randomLook(std::uint32_t seed) {
  std::mt19937 random(seed);
  const auto anyOf = [&](const auto& choices) { return choices[random() % choices.size()]; };

  // Each trait comes from one of the samples, so every piece is one that is known to look good.
  Recipe recipe{.hair = anyOf(kSamples).hair,
                .hairColor = anyOf(kSamples).hairColor,
                .skinColor = anyOf(kSamples).skinColor,
                .face = anyOf(kSamples).face,
                .outfit = anyOf(kSamples).outfit};
  recipe.face.mouth = anyOf(kSamples).face.mouth;
  recipe.faceGoods = anyOf(kSamples).faceGoods;
  recipe.headGoods = recipe.hair.fitsUnderHat && random() % 2 ? anyOf(kHats) : anyOf(kTrinkets);
  if (recipe.headGoods.drawing != "flower") recipe.headGoods.color = anyOf(kBrightColors);

  auto& [top, sleeves, bottom, shoes] = recipe.outfit;
  const bool sleevesMatch = sleeves.color == top.color;
  top.color = anyOf(kBrightColors);
  if (sleevesMatch) sleeves.color = top.color;
  return dress(recipe);
}

}  // namespace server
