#include "server/spaces/styles.h"

#include <algorithm>

namespace server {
namespace {

constexpr Style kStyles[] = {
    {1, "lounge", "ノーマル", "Normal"},
    {2, "park", "さくら公園", "Blossom park"},
    {3, "cafe", "カフェ", "Café"},
    {4, "beach", "ビーチ", "Beach"},
    {5, "camp", "星空キャンプ", "Starlit camp"},
};

constexpr Cutout kThumbnailCutout{.size = {200, 200}, .anchor = 0.35};

std::string fileName(const Style& style, std::string_view use) {
  return "style-" + std::string(style.drawing) + "-" + std::string(use) + ".png";
}

}  // namespace

std::span<const Style> allStyles() { return kStyles; }

const Style& requireStyle(Id id) {
  const auto* style = std::ranges::find(kStyles, id, &Style::id);
  if (style == std::end(kStyles)) throw Failure("style not found");
  return *style;
}

std::string thumbnailOf(const Style& style) {
  return MediaStore::pathOf(fileName(style, "thumbnail"));
}

Json styleJson(const Call& call, const Style& style) {
  const auto url = [&](std::string_view use) {
    return call.url(MediaStore::pathOf(fileName(style, use)));
  };
  return {{"id", style.id},
          {"name", call.language() == "en" ? style.en : style.ja},
          {"bgi", url("room")},
          {"index_bgi", url("cell")},
          {"edit_bgi", url("thumbnail")},
          {"bgm", ""}};
}

void seedStyles(const World& world) {
  for (const Style& style : kStyles) {
    const std::string room = renderSvg(readArt("rooms/" + std::string(style.drawing) + ".svg"));
    world.media.putAs(fileName(style, "room"), room);
    world.media.putAs(fileName(style, "cell"), cutPicture(room, kCellCutout).value());
    world.media.putAs(fileName(style, "thumbnail"), cutPicture(room, kThumbnailCutout).value());
  }
}

}  // namespace server
