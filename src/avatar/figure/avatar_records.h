// An avatar as the server describes it, a list of items, and the parts record made from that list.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"
#include "platform/json.h"

namespace vx::avatar {

// The folder of the documents directory that holds the downloaded part pictures.
inline constexpr std::string_view kAvatarFolder = "avatar";

inline std::string partPath(const std::string& file) {
  return std::string(kAvatarFolder) + '/' + file;
}

// What fills one slot of a figure.
struct AvatarPart {
  int id = 0;
  std::string file;  // in the avatar folder; empty for an empty slot
  std::optional<double> x, y;
  std::optional<double> contentWidth, contentHeight;
  std::optional<Color> color;
  std::optional<int> clothType;
  int frameIndex = 1;
};

struct AvatarItemRecord {
  enum class Type { image, colorScheme, documentsImage, other };

  // The items of a JSON array; none for anything else.
  static std::vector<AvatarItemRecord> readList(const Json& list);

  Type type = Type::other;
  std::string name;                // of the slot or the colour
  std::optional<AvatarPart> part;  // of an image that has an `image_url`, be it the empty one
  Color color = kWhite;            // of a colour scheme
  std::vector<std::string> urls;   // the pictures to fetch
  std::string folder;              // where they go
};

class AvatarPartsRecord {
 public:
  // A later item replaces an earlier one of its name, except that goods add up.
  void apply(const AvatarItemRecord& item);

  // Whether any item named the slot. A goods slot counts only once it has an entry.
  bool has(std::string_view slot) const { return slots_.contains(slot); }
  // A slot's entries in list order: at most one, unless it is a goods slot.
  const std::vector<AvatarPart>& parts(std::string_view slot) const;
  const AvatarPart* part(std::string_view slot) const;
  std::optional<Color> color(std::string_view name) const;

 private:
  std::map<std::string, std::vector<AvatarPart>, std::less<>> slots_;
  std::map<std::string, Color, std::less<>> colors_;
  std::vector<AvatarPart> none_;
};

inline constexpr Color kDefaultHairColor{205, 195, 188};
inline constexpr Color kDefaultSkinColor = kWhite;

bool isGoodsSlot(std::string_view slot);

// `list` with an item added for each colour and each optional slot that `record` lacks, so that
// an editor finds something to change for all of them.
vx::Json completeItemList(const Json& list, const AvatarPartsRecord& record);

}  // namespace vx::avatar
