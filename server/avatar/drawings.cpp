#include "server/avatar/drawings.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <sstream>

#include "server/media/picture.h"
#include "server/util/crypto.h"

namespace server {
namespace {

constexpr std::size_t kDigestLength = 12;
constexpr char kPortraitFrame[] = R"(width="320" height="320" viewBox="-15 130 1120 1120")";

std::string cssColor(Rgb color) {
  std::array<char, 8> text{};
  std::snprintf(text.data(), text.size(), "#%06x", color & 0xffffff);
  return text.data();
}

Rgb multiply(Rgb color, Rgb tint) {
  Rgb product = 0;
  for (const int shift : {0, 8, 16}) {
    product |= ((color >> shift & 0xff) * (tint >> shift & 0xff) / 0xff) << shift;
  }
  return product;
}

// The text of one of our SVG files, which use "#" for colours alone.
class Drawing {
 public:
  Drawing(const std::string& folder, const std::string& name)
      : svg_(readArt("avatar/" + folder + "/" + name + ".svg")) {}
  explicit Drawing(const AvatarPart& part) : Drawing(part.slot, part.drawing) {
    if (const auto [at, length] = find("color"); part.color && length > 0) {
      svg_.replace(at, length, cssColor(*part.color));
    }
  }

  const std::string& svg() const { return svg_; }

  // An attribute of the root element; "" when it has none.
  std::string attribute(const std::string& name) const {
    const auto [at, length] = find(name);
    return svg_.substr(at, length);
  }

  // Multiplies every colour, as the app does with skin and hair.
  Drawing& tint(Rgb tint) {
    for (auto at = svg_.find('#'); at != svg_.npos; at = svg_.find('#', at + 1)) {
      std::string digits = svg_.substr(at + 1, svg_.find('"', at) - at - 1);
      const std::size_t length = digits.size() + 1;
      if (digits.size() == 3) {
        digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
      }
      svg_.replace(at, length, cssColor(multiply(std::stoul(digits, nullptr, 16), tint)));
    }
    return *this;
  }

  // The content as a group, to be laid over other drawings.
  std::string layer() const {
    const std::size_t begin = svg_.find('>') + 1;
    const std::string color = attribute("color");
    return (color.empty() ? "<g>" : "<g color=\"" + color + "\">") +
           svg_.substr(begin, svg_.rfind("</svg>") - begin) + "</g>";
  }

 private:
  std::pair<std::size_t, std::size_t> find(const std::string& name) const {
    const std::string opening = " " + name + "=\"";
    const std::size_t at = svg_.find(opening);
    if (at > svg_.find('>')) return {0, 0};
    const std::size_t value = at + opening.size();
    return {value, svg_.find('"', value) - value};
  }

  std::string svg_;
};

}  // namespace

PartPicture storePart(const MediaStore& media, const AvatarPart& part) {
  const Drawing drawing(part);
  // Apps keep a part by its name for good, so the name follows the content.
  const std::string name = part.slot + "-" + part.drawing + "-" +
                           sha256Hex(drawing.svg()).substr(0, kDigestLength) + ".png";
  PartPicture picture{.path = MediaStore::pathOf(name),
                      .width = std::stoi(drawing.attribute("width")),
                      .height = std::stoi(drawing.attribute("height"))};
  std::istringstream(drawing.attribute("viewBox")) >> picture.left >> picture.top;
  if (!media.read(picture.path)) media.putAs(name, renderSvg(drawing.svg()));
  return picture;
}

std::string renderPortrait(const Look& look, Rgb background) {
  std::string svg = std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" )") + kPortraitFrame +
                    R"(><circle cx="550" cy="700" r="1000" fill=")" + cssColor(background) + "\"/>";
  const auto addBase = [&](const char* name) {
    svg += Drawing("base", name).tint(look.skinColor).layer();
  };
  const auto addParts = [&](std::initializer_list<std::string_view> slots) {
    for (const std::string_view slot : slots) {
      const auto part = std::ranges::find(look.parts, slot, &AvatarPart::slot);
      if (part == look.parts.end()) continue;
      Drawing drawing(*part);
      svg += (slot.ends_with("Hair") ? drawing.tint(look.hairColor) : drawing).layer();
    }
  };
  addParts({"mainBackHair"});
  addBase("backArm");
  addParts({"backTops"});
  addBase("body");
  addParts({"centerTops"});
  addBase("head");
  addParts(
      {"eyes", "nose", "mouth", "eyebrow", "cheek", "mainFrontHair", "faceGoods", "headGoods"});
  addBase("frontArm");
  addParts({"frontTops"});
  return renderSvg(svg + "</svg>");
}

}  // namespace server
