#include "avatar/figure/figure.h"

#include <cmath>

namespace vx::avatar {
namespace {

// A layer's default rectangle, counted from the head corner.
struct Slot {
  const char* name;
  Rect area;
};

constexpr Rect kHeadArea{0, 0, 1099, 1397};
constexpr Rect kBackHairArea{274, 698, 1099, 1397};

constexpr Slot kChargingBackHair{"chargingBackHair", kBackHairArea};
constexpr Slot kMainBackHair{"mainBackHair", kBackHairArea};
constexpr Slot kBackAura{"backAura", {274, 698, 135, 200}};
constexpr Slot kBackLeg{"backLeg", {405, 1308, 135, 290}};
constexpr Slot kBackShoes{"backShoes", {385, 1405, 135, 200}};
constexpr Slot kBackBottoms{"backBottoms", {400, 1315, 135, 241}};
constexpr Slot kBackArm{"backArm", {320, 1000, 235, 367}};
constexpr Slot kBackTops{"backTops", {350, 1000, 198, 280}};
constexpr Slot kBody{"body", {320, 950, 422, 511}};
constexpr Slot kCenterBottoms{"centerBottoms", {232, 1230, 602, 321}};
constexpr Slot kSetupTops{"centerTops", {230, 940, 602, 604}};
constexpr Slot kPlainTops{"centerTops", {320, 940, 422, 511}};
constexpr Slot kFrontLeg{"frontLeg", {528, 1318, 135, 313}};
constexpr Slot kFrontShoes{"frontShoes", {510, 1415, 135, 215}};
constexpr Slot kFrontBottoms{"frontBottoms", {530, 1310, 135, 252}};
constexpr Slot kHead{"head", kHeadArea};
constexpr Slot kEyes{"eyes", {240, 750, 496, 159}};
constexpr Slot kNose{"nose", {420, 780, 144, 146}};
constexpr Slot kMouth{"mouth", {320, 900, 332, 90}};
constexpr Slot kEyebrow{"eyebrow", {240, 640, 496, 159}};
constexpr Slot kCheek{"cheek", {240, 800, 496, 216}};
constexpr Slot kChargingFrontHair{"chargingFrontHair", kHeadArea};
constexpr Slot kMainFrontHair{"mainFrontHair", kHeadArea};
constexpr Slot kFaceGoods{"faceGoods", {108, 416, 773, 668}};
constexpr Slot kSubFrontHair{"subFrontHair", kHeadArea};
constexpr Slot kHeadGoods{"headGoods", kHeadArea};
constexpr Slot kFrontGoods{"frontGoods", {270, 1015, 687, 591}};
constexpr Slot kFrontArm{"frontArm", {552, 1000, 199, 356}};
constexpr Slot kFrontTops{"frontTops", {555, 1000, 199, 284}};

constexpr const char* kPictures = "Images/avatar/";
constexpr const char* kSetup = "setup";
constexpr double kPartScale = 2;
constexpr Size kDefaultHairSize{549, 698};
constexpr Point kChargingBackHairShift{274, 349};
constexpr Point kShadowCenter{520, 1600};
constexpr double kFadeInTime = 300;

class Painter {
 public:
  Painter(const Group& parent, const AvatarPartsRecord& record) : record_(record) {
    figure_.group = parent.newGroup();
    figure_.hairColor = record.color("hairColor").value_or(kDefaultHairColor);
    figure_.skinColor = record.color("skinColor").value_or(kDefaultSkinColor);
    const std::optional<int> top = clothType(kPlainTops);
    figure_.type = clothType(kCenterBottoms).value_or(top.value_or(Figure::kSeparates));
    if (top == 1 || top == 3) figure_.viewType = kSetup;
  }

  Figure paint(const FigureOptions& options) && {
    const Group& root = figure_.group;
    if (options.avatarShadow) addShadow(options.scale);
    addBackHair();
    addParts(root, {kBackAura});
    figure_.backLegGroup = addLimb(kBackLeg, {kBackShoes, kBackBottoms});
    figure_.backArmGroup = addLimb(kBackArm, {kBackTops});
    if (figure_.type == Figure::kSeparates) addBody();
    figure_.frontLegGroup = addLimb(kFrontLeg, {kFrontShoes, kFrontBottoms});
    if (figure_.type != Figure::kSeparates) addBody();
    addFace();
    if (figure_.viewType != kSetup) addParts(root, {kPlainTops});
    addFrontArm();
    listGoods();

    root.place(Anchor::center, options.center);
    root.setScale(options.scale, std::abs(options.scale));
    root.setAlpha(0);
    root.transitionTo({.time = kFadeInTime, .alpha = 1});
    return std::move(figure_);
  }

 private:
  std::optional<int> clothType(const Slot& slot) const {
    const AvatarPart* part = record_.part(slot.name);
    return part ? part->clothType : std::nullopt;
  }

  // Layers that only move together are painted as one picture, which keeps a full room fast.
  static Group newLayers(const Group& parent) {
    const Group layers = parent.newGroup();
    layers.setFlattened(true);
    return layers;
  }

  static Image newPart(const Group& group, const std::string& file) {
    return group.newImage(partPath(file), Dir::documents);
  }

  void placePart(const Image& image, const Slot& slot, const AvatarPart& part) {
    if (!image) return;
    image.setSize({part.contentWidth.value_or(slot.area.width),
                   part.contentHeight.value_or(slot.area.height)});
    image.setScale(kPartScale);
    image.place(Anchor::topLeft,
                {part.x.value_or(offsetX + slot.area.x), part.y.value_or(offsetY + slot.area.y)});
    figure_.avatarParts[slot.name] = image;
  }

  void addParts(const Group& group, std::initializer_list<Slot> slots) {
    for (const Slot& slot : slots) {
      for (const AvatarPart& part : record_.parts(slot.name)) {
        if (part.file.empty()) continue;
        const Image image = newPart(group, part.file);
        placePart(image, slot, part);
        if (image) drawn_[slot.name].push_back(part.id);
      }
    }
  }

  void addBase(const Group& group, const Slot& slot) {
    const Image image = group.newImage(kPictures + std::string(slot.name) + ".png");
    image.place(Anchor::topLeft, kHeadCorner + slot.area.at(Anchor::topLeft));
    image.setFillColor(figure_.skinColor);
    figure_.avatarParts[slot.name] = image;
  }

  // Draws the main hair over a charging hair already drawn, or the default hair for want of both.
  void addMainHair(const Group& group, const Slot& slot, const Slot& charging,
                   const std::string& defaultFile) {
    addParts(group, {slot});
    const AvatarPart* part = record_.part(slot.name);
    if (part && part->file.empty() && !figure_.part(charging.name)) {
      Image image = newPart(group, defaultFile);
      if (!image) image = group.newImage(kPictures + defaultFile);
      // Both default hairs are drawn on the head's canvas.
      placePart(image, {slot.name, kHeadArea},
                {.x = part->x,
                 .y = part->y,
                 .contentWidth = kDefaultHairSize.width,
                 .contentHeight = kDefaultHairSize.height});
    }
    figure_.part(slot.name).setFillColor(figure_.hairColor);
    if (auto other = figure_.avatarParts.extract(charging.name)) {
      figure_.avatarParts.try_emplace(slot.name, other.mapped());
    }
  }

  void addShadow(double scale) {
    figure_.shadowGroup = figure_.group.newGroup();
    figure_.shadowGroup.newImage(kPictures + std::string("shadow.png"))
        .at(Anchor::center, kHeadCorner + kShadowCenter)
        .scaled(scale == 0 ? 1 : 1 / scale);
  }

  void addBackHair() {
    addParts(figure_.group, {kChargingBackHair});
    if (const AvatarPart* part = record_.part(kChargingBackHair.name)) {
      figure_.part(kChargingBackHair.name)
          .translate(
              {part->x ? kChargingBackHairShift.x : 0, part->y ? kChargingBackHairShift.y : 0});
    }
    addMainHair(figure_.group, kMainBackHair, kChargingBackHair, "default-backhair.png");
    figure_.part(kMainBackHair.name).setReferencePoint(Anchor::bottomCenter);
  }

  Group addLimb(const Slot& base, std::initializer_list<Slot> clothes) {
    const Group limb = newLayers(figure_.group);
    addBase(limb, base);
    addParts(limb, clothes);
    limb.setReferencePoint(Anchor::topCenter);
    return limb;
  }

  void addBody() {
    const Group body = figure_.bodyGroup = newLayers(figure_.group);
    addBase(body, kBody);
    addParts(body, {kCenterBottoms});
    if (figure_.viewType == kSetup) addParts(body, {kSetupTops});
    body.setReferencePoint(Anchor::center);
  }

  void addFace() {
    // The motions lay their pictures over these layers, not among them.
    figure_.faceGroup = figure_.group.newGroup();
    const Group face = newLayers(figure_.faceGroup);
    addBase(face, kHead);
    addParts(face, {kEyes, kNose, kMouth, kEyebrow, kCheek, kChargingFrontHair});
    addMainHair(face, kMainFrontHair, kChargingFrontHair, "default-fronthair.png");
    addParts(face, {kFaceGoods, kSubFrontHair, kHeadGoods});
    figure_.part(kSubFrontHair.name).setFillColor(figure_.hairColor);
    figure_.faceGroup.setReferencePoint(Anchor::bottomCenter);
  }

  void addFrontArm() {
    const Group arm = figure_.frontArmGroup = newLayers(figure_.group);
    addParts(arm, {kFrontGoods});
    addBase(arm, kFrontArm);
    addParts(arm, {kFrontTops});
    arm.setReferencePoint(Anchor::topCenter);
  }

  void listGoods() {
    for (const Slot& slot : {kFrontGoods, kFaceGoods, kHeadGoods}) {
      for (const int id : drawn_[slot.name]) figure_.goodsTable.push_back(id);
    }
  }

  const AvatarPartsRecord& record_;
  Figure figure_;
  std::map<std::string_view, std::vector<int>> drawn_;  // part ids by slot
};

}  // namespace

Image Figure::part(std::string_view slot) const {
  const auto found = avatarParts.find(slot);
  return found == avatarParts.end() ? Image() : found->second;
}

std::optional<Figure> drawFigure(const Group& parent, const AvatarPartsRecord& record,
                                 const FigureOptions& options) {
  for (const Slot& slot : {kEyes, kNose, kMouth}) {
    if (!record.part(slot.name)) return std::nullopt;
  }
  return Painter(parent, record).paint(options);
}

}  // namespace vx::avatar
