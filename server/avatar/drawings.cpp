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

struct Frame {
  double left = 0, top = 0, width = 0, height = 0;

  static Frame of(const Drawing& drawing) {
    Frame frame;
    std::istringstream(drawing.attribute("viewBox")) >> frame.left >> frame.top >> frame.width >>
        frame.height;
    return frame;
  }

  Frame joined(const Frame& other) const {
    if (width == 0) return other;
    const double right = std::max(left + width, other.left + other.width);
    const double bottom = std::max(top + height, other.top + other.height);
    const double x = std::min(left, other.left), y = std::min(top, other.top);
    return {x, y, right - x, bottom - y};
  }

  // Grown by a margin, and then to the shape of a thumbnail around the same centre.
  Frame fitted() const {
    const double margin = std::max(width, height) * 0.08;
    Frame grown{left - margin, top - margin, width + 2 * margin, height + 2 * margin};
    const double ratio = double(kThumbnailSize.width) / kThumbnailSize.height;
    if (grown.width / grown.height < ratio) {
      const double wider = grown.height * ratio;
      grown.left -= (wider - grown.width) / 2;
      grown.width = wider;
    } else {
      const double higher = grown.width / ratio;
      grown.top -= (higher - grown.height) / 2;
      grown.height = higher;
    }
    return grown;
  }

  std::string text() const {
    std::ostringstream out;
    out << left << ' ' << top << ' ' << width << ' ' << height;
    return out.str();
  }
};

constexpr Rgb kThumbnailSkin = 0xffe3cc;
constexpr Rgb kThumbnailHair = 0x8a5a3c;
// Around the whole head with its hair.
constexpr Frame kHeadFrame{-40, 20, 1180, 1232};

bool isFacePart(std::string_view type) {
  return type == "eyebrow" || type == "eyes" || type == "cheek" || type == "mouth" ||
         type == "nose";
}

}  // namespace

std::string storeThumbnail(const MediaStore& media, const CataloguePart& part) {
  std::string layers;
  Frame frame;
  const auto base = [&](const char* name, Rgb skin = kThumbnailSkin) {
    layers += Drawing("base", name).tint(skin).layer();
  };
  const auto pieces = [&](auto&& wanted) {
    for (const AvatarPart& piece : part.pieces) {
      if (!wanted(piece.slot)) continue;
      Drawing drawing(piece);
      if (piece.slot.starts_with("main") || piece.slot.starts_with("sub")) {
        drawing.tint(kThumbnailHair);
      }
      frame = frame.joined(Frame::of(drawing));
      layers += drawing.layer();
    }
  };
  const auto any = [](const std::string&) { return true; };
  const auto isBack = [](const std::string& slot) { return slot.starts_with("back"); };
  const auto isCenter = [](const std::string& slot) { return slot.starts_with("center"); };
  const auto isFront = [](const std::string& slot) { return slot.starts_with("front"); };
  const auto isBackHair = [](const std::string& slot) { return slot.ends_with("BackHair"); };
  const auto onHead = [](const std::string& slot) {
    return !slot.ends_with("BackHair") && slot != "frontGoods";
  };

  const std::string_view slot = part.pieces.empty() ? "" : std::string_view(part.pieces[0].slot);
  if (part.type == "skinColor") {
    // The app tints the thumbnail of a colour with the colour itself.
    base("head", 0xffffff);
    for (const auto& [folder, name] :
         {std::pair{"eyes", "dot"}, {"nose", "dot"}, {"mouth", "smile"}, {"eyebrow", "soft"}}) {
      layers += Drawing(folder, name).layer();
    }
    frame = kHeadFrame;
  } else if (isFacePart(part.type)) {
    // Close enough to the part for a nose to show.
    base("head");
    pieces(any);
  } else if (part.type.ends_with("Hair") || slot == "headGoods" || slot == "faceGoods") {
    pieces(isBackHair);
    base("head");
    pieces(onHead);
    frame = kHeadFrame;
  } else if (part.type == "tops" || part.type == "setup") {
    base("backArm");
    pieces(isBack);
    base("body");
    pieces(isCenter);
    base("frontArm");
    pieces(isFront);
  } else if (part.type == "bottoms" || part.type == "shoes") {
    const bool overLegs = part.clothType == ClothType::overLegs;
    base("backLeg");
    pieces(isBack);
    if (!overLegs) pieces(isCenter);
    base("frontLeg");
    pieces(isFront);
    if (overLegs) pieces(isCenter);
  } else {
    pieces(any);
  }

  const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width=")" +
                          std::to_string(kThumbnailSize.width) + R"(" height=")" +
                          std::to_string(kThumbnailSize.height) + R"(" viewBox=")" +
                          frame.fitted().text() + R"(">)" + layers + "</svg>";
  const std::string name = "thumb-" + part.type + "-" + part.name + "-" +
                           sha256Hex(svg).substr(0, kDigestLength) + ".png";
  const std::string path = MediaStore::pathOf(name);
  if (!media.read(path)) media.putAs(name, renderSvg(svg));
  return path;
}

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
      const bool tinted = slot.starts_with("main") || slot.starts_with("sub");
      svg += (tinted ? drawing.tint(look.hairColor) : drawing).layer();
    }
  };
  addParts({"chargingBackHair", "mainBackHair"});
  addBase("backArm");
  addParts({"backTops"});
  addBase("body");
  addParts({"centerTops"});
  addBase("head");
  addParts({"eyes", "nose", "mouth", "eyebrow", "cheek", "chargingFrontHair", "mainFrontHair",
            "faceGoods", "subFrontHair", "headGoods"});
  addBase("frontArm");
  addParts({"frontTops"});
  return renderSvg(svg + "</svg>");
}

}  // namespace server
