#include "server/avatar/look.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <random>
#include <string_view>

#include "server/avatar/catalogue.h"

namespace server {
namespace {

constexpr Rgb kLilac = 0xb79ae0;
constexpr Rgb kFair = 0xffe9da, kPeach = 0xffe3cc, kHoney = 0xf5cda6, kTan = 0xe6b088,
              kBronze = 0xc98f66;

// Parts of the wardrobe by name; an empty name wears nothing.
struct Face {
  std::string_view eyes, nose, mouth, eyebrow, cheek;
};

struct Outfit {
  std::string_view top;  // tops, or a setup when there is no bottom
  std::string_view bottom, shoes;
};

struct Recipe {
  std::string_view hair;
  Rgb hairColor, skinColor;
  Face face;
  Outfit outfit;
  std::string_view headGoods = {}, faceGoods = {}, frontGoods = {};
};

// Hair that a hat sits well on.
constexpr std::array<std::string_view, 3> kHatHair{"swept", "bob", "long"};

// clang-format off
constexpr std::array<Recipe, 12> kSamples{{
    {"bob", 0xffa6bc, kFair, {"lashes", "dot", "smile", "soft", "lines"},
     {"dress-7cc4ea-short-ffffff", "", "straps-d9534f"}, "flower"},
    {"swept", 0x7f9cd0, kPeach, {"dot", "hook", "smile", "bold", "blush"},
     {"jacket-4a5568-long-4a5568", "trousers-c9b08a", "boots-7a5040"}, "", "glasses"},
    {"short", 0x8a5a3c, kPeach, {"round", "dot", "open", "soft", "blush"},
     {"hoodie-98d24d-long-98d24d", "trousers-3f5a8c", "sneakers-f2647c"}, "headphones"},
    {"long", 0x5a4a5e, kPeach, {"calm", "hook", "small", "soft", "blush"},
     {"sailor-3f5a8c-long-ffffff", "skirt-3f5a8c", "straps-7a5040"}, "beret"},
    {"bob", 0xfff8f2, kHoney, {"starry-c9832e", "button", "cat", "dots", "lines"},
     {"hoodie-b79ae0-long-b79ae0", "shorts-4a5568", "boots-ffffff"}, "catEars"},
    {"spiky", 0xf08a4a, kHoney, {"bright", "hook", "grin", "bold", "freckles"},
     {"tee-f2b53c-short-f2b53c", "shorts-5b8fc9", "sneakers-3f5a8c"}, "", "plaster"},
    {"curly", 0x6a4636, kBronze, {"round", "button", "open", "soft", "blush"},
     {"overalls-f2b53c-short-f2b53c", "trousers-5b8fc9", "sneakers-d9534f"}, "sprout"},
    {"twintails", 0xffdf86, kFair, {"starry", "dot", "fang", "soft", "lines"},
     {"tee-f2647c-short-f2647c", "skirt-ffffff", "boots-7a5040"}, "ribbon", "", "microphone"},
    {"buns", kLilac, kPeach, {"round-8f6ad0", "dot", "cat", "dots", "blush"},
     {"stripes-4fb8a8-short-ffffff", "shorts-f2647c", "sneakers-f2b53c"}, "starPin"},
    {"swept", 0x55505a, kPeach, {"bright", "dot", "smile", "bold", "blush"},
     {"tee-5b8fc9-short-5b8fc9", "shorts-c9b08a", "sneakers-98d24d"}, "cap"},
    {"ponytail", 0xa8603c, kTan, {"lashes-4b9a62", "dot", "open", "soft", "freckles"},
     {"stripes-d9534f-long-ffffff", "skirt-5b8fc9", "boots-f2b53c"}, "", "frames"},
    {"long", 0x6a4636, kBronze, {"round", "dot", "smile", "soft", "blush"},
     {"hoodie-f2647c-long-f2647c", "trousers-4a5568", "sneakers-ffffff"}, "beanie"},
}};
// clang-format on

Look dress(const Recipe& recipe) {
  Look look{.hairColor = recipe.hairColor, .skinColor = recipe.skinColor, .parts = {}};
  const auto wear = [&](std::string_view type, std::string_view name) {
    if (name.empty()) return;
    std::ranges::copy(partNamed(type, name).pieces, std::back_inserter(look.parts));
  };
  wear("mainHair", recipe.hair);
  wear("eyes", recipe.face.eyes);
  wear("nose", recipe.face.nose);
  wear("mouth", recipe.face.mouth);
  wear("eyebrow", recipe.face.eyebrow);
  wear("cheek", recipe.face.cheek);
  wear("frontGoods", recipe.faceGoods);
  wear("frontGoods", recipe.headGoods);
  wear(recipe.outfit.bottom.empty() ? "setup" : "tops", recipe.outfit.top);
  wear("bottoms", recipe.outfit.bottom);
  wear("shoes", recipe.outfit.shoes);
  wear("frontGoods", recipe.frontGoods);
  return look;
}

}  // namespace

Look sampleLook(std::size_t index) { return dress(kSamples[index % kSamples.size()]); }

Look randomLook(std::uint32_t seed) {
  std::mt19937 random(seed);
  const auto anyOf = [&](const auto& choices) { return choices[random() % choices.size()]; };
  // Only what every user owns: a prize in a new user's look could never be saved again.
  const auto anyPart = [&](std::string_view type) {
    std::vector<const CataloguePart*> parts = partsOfType(type);
    std::erase_if(parts, [](const CataloguePart* part) { return !part->everyoneOwnsIt; });
    return std::string_view(anyOf(parts)->name);
  };

  // The face and the outfit each come from one of the samples, so that they are known to go
  // together; the rest is any part of the wardrobe.
  Recipe recipe{.hair = anyPart("mainHair"),
                .hairColor = *anyOf(partsOfType("hairColor"))->color,
                .skinColor = anyOf(kSamples).skinColor,
                .face = anyOf(kSamples).face,
                .outfit = anyOf(kSamples).outfit};
  recipe.face.mouth = anyPart("mouth");
  recipe.face.cheek = anyPart("cheek");
  if (random() % 2) recipe.face.eyebrow = anyPart("eyebrow");
  recipe.faceGoods = anyOf(kSamples).faceGoods;
  const bool hatFits = std::ranges::find(kHatHair, recipe.hair) != kHatHair.end();
  do {
    recipe.headGoods = anyOf(partsOfType("frontGoods"))->name;
  } while (partNamed("frontGoods", recipe.headGoods).pieces[0].slot != "headGoods" ||
           (!hatFits && (recipe.headGoods == "beret" || recipe.headGoods == "cap" ||
                         recipe.headGoods == "beanie")));
  if (random() % 3 == 0) {
    recipe.outfit.top = anyPart(recipe.outfit.bottom.empty() ? "setup" : "tops");
  }
  return dress(recipe);
}

}  // namespace server
