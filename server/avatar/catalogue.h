// The parts that the avatar editors offer: the wardrobe that every user owns, and the lists added
// to it, such as prizes that have to be won first.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/avatar/look.h"

namespace server {

struct CataloguePart {
  int pid = 0;
  std::string type;                // the editors' category: "eyes", "tops", "hairColor" and so on
  std::string name;                // ours; unique within its type
  std::vector<AvatarPart> pieces;  // nothing for a colour
  std::optional<Rgb> color;        // a colour's
  ClothType clothType = ClothType::none;
  int rarity = 1;
  bool everyoneOwnsIt = true;  // otherwise a user owns it once it has been given
};

// All lists together, in pid order within each list. Built once.
const std::vector<CataloguePart>& catalogue();
const CataloguePart* findPart(int pid);
// Throws for a name that the catalogue lacks: that is a mistake in a recipe.
const CataloguePart& partNamed(std::string_view type, std::string_view name);
std::vector<const CataloguePart*> partsOfType(std::string_view type);

// The wardrobe's parts are put together from the drawings of server/art/avatar/ in these ways, so
// that a look made of them can be told apart into parts again.
std::vector<AvatarPart> topPieces(const Piece& top, const Piece& sleeves, ClothType type);
std::vector<AvatarPart> bottomPieces(const Piece& bottom);
std::vector<AvatarPart> pairPieces(const std::string& slot, const Piece& piece);

// Every part of the look that a catalogue part covers whole, with that part's pid; and the pids of
// the two colours when the catalogue has them.
struct LookIds {
  std::vector<int> partIds;  // parallel to look.parts, 0 where no part covers it
  int hairColor = 0;
  int skinColor = 0;
};
LookIds identify(const Look& look);

}  // namespace server
