#include "platform/qt/pictures/catalogue.h"

#include <QPainter>
#include <QSvgRenderer>

#include "platform/log.h"
#include "platform/qt/convert.h"
#include "platform/qt/pictures/art.h"
#include "platform/qt/pictures/colors.h"

namespace vx::qt {
namespace {

constexpr int kMaxDepth = 12;
constexpr double kMaxSide = 8192;
constexpr double kStrokeWidth = 2;
constexpr double kTailSize = 14;
// A fill lighter than this is too pale to carry white.
constexpr int kPaleGrey = 205;
constexpr QColor kDarkInk(50, 50, 50);

constexpr std::string_view kKeys[] = {
    "size",     "like",  "fill",   "stroke",   "strokeWidth", "gradient", "direction", "radius",
    "points",   "inset", "shadow", "tail",     "tailSize",    "tailAt",   "svg",       "icon",
    "iconSize", "label", "text",   "textSize", "bold",        "stack",    "color",     "iconColor",
    "layers",   "at",    "alpha",  "rotate",   "mirror"};

QPointF pointOf(const Json& pair) { return {pair.at(0).numberOr(), pair.at(1).numberOr()}; }

QColor inkFor(const Art::Shape& shape) {
  if (!shape.fill.empty() && shape.fill.front().alpha() > 0 &&
      qGray(shape.fill.front().rgb()) < kPaleGrey) {
    return Qt::white;
  }
  return shape.stroke.value_or(kDarkInk);
}

class ArtBitmap : public QtBitmap {
 public:
  ArtBitmap(Art art, std::uint64_t id) : art_(std::move(art)), id_(id) {}

  Size size() const override { return {art_.size.width(), art_.size.height()}; }
  std::uint64_t id() const override { return id_; }

  QImage scaled(QSize pixels) const override {
    QImage image = blankImage(pixels);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.translate(pixels.width() / 2.0, pixels.height() / 2.0);
    painter.scale(pixels.width() / art_.size.width(), pixels.height() / art_.size.height());
    art_.draw(painter);
    return image;
  }

 private:
  Art art_;
  std::uint64_t id_;
};

}  // namespace

// Reads the entry of one picture.
class Catalogue::Reader {
 public:
  Reader(Catalogue& catalogue, std::string_view name, const Translate& translate)
      : catalogue_(catalogue), name_(name), translate_(translate) {}

  Art read(const Json& given, QSizeF parentSize = {}, int depth = 0) {
    const Json entry = withLikeness(given, depth);
    for (const auto& [key, value] : entry.members()) {
      if (std::ranges::find(kKeys, key) == std::end(kKeys)) complain("unknown key", key);
    }
    Art art{.at = pointOf(entry["at"]),
            .alpha = entry["alpha"].numberOr(1),
            .rotation = entry["rotate"].numberOr(),
            .mirrored = entry["mirror"].truthy(),
            .shape = readShape(entry),
            .svg = readSvg(entry["svg"])};
    art.caption = readCaption(entry, inkFor(art.shape));

    if (const Json size = entry["size"]; size.isArray()) {
      art.size = {size.at(0).numberOr(), size.at(1).numberOr()};
    } else if (size.exists()) {
      art.size = {size.numberOr(), size.numberOr()};
    } else {
      art.size = art.svg && depth == 0 ? QSizeF(art.svg->defaultSize()) : parentSize;
    }
    if (depth >= kMaxDepth) return art;
    for (const Json& layer : entry["layers"].items()) {
      art.layers.push_back(read(layer, art.size, depth + 1));
    }
    return art;
  }

  void complain(std::string_view what, std::string_view detail) const {
    catalogue_.log_.error("picture " + name_ + ": " + std::string(what) + " " +
                          std::string(detail));
  }

  // The translated labels, which are all that can differ between two readings.
  const std::string& labels() const { return labels_; }

 private:
  Json withLikeness(const Json& entry, int depth) const {
    const auto like = entry["like"].text();
    if (!like) return entry;
    const Json model = catalogue_.entryNamed(*like);
    if (!model.exists() || depth >= kMaxDepth) {
      complain("cannot be like", *like);
      return entry;
    }
    // Of two keys that say the same thing, the one given here holds.
    constexpr std::pair<const char*, const char*> kRivals[] = {{"fill", "gradient"},
                                                               {"text", "label"}};
    Json merged = withLikeness(model, depth + 1);
    for (const auto& [weaker, stronger] : kRivals) {
      if (entry[weaker].exists()) merged = merged.with(stronger, {});
    }
    for (const auto& [key, value] : entry.members()) merged = merged.with(key, value);
    return merged;
  }

  std::optional<QColor> color(const Json& value) const {
    if (!value.exists()) return std::nullopt;
    const auto color = readColor(value);
    if (!color) complain("unknown colour", value.dump());
    return color;
  }

  // The enumerator whose place in `names` the value has; the first when there is no value.
  template <class Enum>
  Enum choice(const Json& value, std::initializer_list<std::string_view> names) const {
    if (!value.exists()) return {};
    const auto found = std::ranges::find(names, value.textOr());
    if (found != names.end()) return static_cast<Enum>(found - names.begin());
    complain("unknown value", value.dump());
    return {};
  }

  Art::Shape readShape(const Json& entry) const {
    Art::Shape shape{
        .direction =
            choice<Art::Direction>(entry["direction"], {"down", "right", "diagonal", "radial"}),
        .stroke = color(entry["stroke"]),
        .strokeWidth = entry["strokeWidth"].numberOr(kStrokeWidth),
        .inset = entry["inset"].numberOr(),
        .shadow = entry["shadow"].numberOr(),
        .tail = choice<Art::Side>(entry["tail"], {"none", "top", "bottom", "left", "right"}),
        .tailSize = entry["tailSize"].numberOr(kTailSize),
        .tailAt = entry["tailAt"].numberOr(0.5)};
    const Json gradient = entry["gradient"];
    for (const Json& stop : gradient.exists() ? gradient.items() : std::vector{entry["fill"]}) {
      if (const auto fill = color(stop)) shape.fill.push_back(*fill);
    }
    const Json radius = entry["radius"];
    for (std::size_t i = 0; i < shape.radii.size(); ++i) {
      const Json corner = radius.isArray() ? radius.at(i) : radius;
      shape.radii[i] = corner.textOr() == "round" ? kMaxSide : corner.numberOr();
    }
    for (const Json& point : entry["points"].items()) shape.points.append(pointOf(point));
    return shape;
  }

  Art::Caption readCaption(const Json& entry, const QColor& defaultInk) {
    const QColor ink = color(entry["color"]).value_or(defaultInk);
    Art::Caption caption{.iconSize = entry["iconSize"].numberOr(),
                         .iconColor = color(entry["iconColor"]).value_or(ink),
                         .text = entry["text"].textOr(),
                         .textSize = entry["textSize"].numberOr(),
                         .textColor = ink,
                         .bold = entry["bold"].boolean().value_or(true),
                         .stacked = entry["stack"].truthy()};
    if (const auto key = entry["label"].text()) {
      caption.text = translate_ ? translate_(*key) : *key;
      labels_ += caption.text + '\n';
    }
    if (const auto icon = entry["icon"].text()) {
      const auto outline = catalogue_.icons_.outline(*icon);
      if (!outline) complain("unknown icon", *icon);
      caption.icon = outline.value_or(QPainterPath());
    }
    return caption;
  }

  std::shared_ptr<QSvgRenderer> readSvg(const Json& file) const {
    if (!file.exists()) return nullptr;
    const std::string source =
        catalogue_.files_.readText(file.textOr(), Dir::resource).value_or("");
    auto svg = std::make_shared<QSvgRenderer>(QByteArray::fromStdString(source));
    if (svg->isValid()) return svg;
    complain("cannot read", file.textOr());
    return nullptr;
  }

  Catalogue& catalogue_;
  std::string name_;
  const Translate& translate_;
  std::string labels_;
};

std::shared_ptr<const QtBitmap> Catalogue::picture(std::string_view name,
                                                   const Translate& translate) {
  if (const auto known = pictures_.find(name); known != pictures_.end()) {
    if (auto shown = known->second.lock()) return shown;
  }
  const Json entry = entryNamed(name);
  if (!entry.exists()) return nullptr;

  Reader reader(*this, name, translate);
  Art art = reader.read(entry);
  if (art.size.isEmpty() || std::max(art.size.width(), art.size.height()) > kMaxSide) {
    reader.complain("bad size", entry["size"].dump());
    return nullptr;
  }
  const std::uint64_t id = qHashMulti(0, toQt(name), toQt(reader.labels()));
  auto picture = std::make_shared<ArtBitmap>(std::move(art), id);
  // A picture with a label is read anew each time, as the language may have changed.
  if (!reader.labels().empty()) return picture;
  if (pictures_.size() > sweepAt_) {
    std::erase_if(pictures_, [](const auto& known) { return known.second.expired(); });
    sweepAt_ = 2 * pictures_.size();
  }
  pictures_.insert_or_assign(std::string(name), picture);
  return picture;
}

Catalogue::Catalogue(const Files& files, const Log& log)
    : files_(files), log_(log), reading_([&files] { return read(files); }) {}

Catalogue::Reading Catalogue::read(const Files& files) {
  Reading reading;
  for (const std::string& file : files.list(kFolder, Dir::resource)) {
    if (!file.ends_with(".json")) continue;
    const std::string path = std::string(kFolder) + "/" + file;
    const Json entries = Json::parse(files.readText(path, Dir::resource).value_or(""));
    if (!entries.isObject()) reading.errors.push_back(path + " is not a JSON object");
    for (auto& [name, entry] : entries.members()) reading.entries.emplace(name, entry.dump());
  }
  return reading;
}

const Catalogue::Entries& Catalogue::entries() {
  if (!reading_.taken()) {
    // Should the entries still be being read, the icon fonts are opened meanwhile.
    icons_.open();
    for (const std::string& error : reading_.get().errors) log_.error(error);
  }
  return reading_.get().entries;
}

Json Catalogue::entryNamed(std::string_view name) {
  const Entries& all = entries();
  if (const auto entry = all.find(name); entry != all.end()) {
    return Json::parse(entry->second);
  }
  const std::string svg = std::string(name.substr(0, name.rfind('.'))) + ".svg";
  return files_.checkDocument(svg, Dir::resource) ? Json::object({{"svg", svg}}) : Json();
}

}  // namespace vx::qt
