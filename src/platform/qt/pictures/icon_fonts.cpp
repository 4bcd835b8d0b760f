#include "platform/qt/pictures/icon_fonts.h"

#include <QTransform>
#include <utility>

namespace vx::qt {
namespace {

constexpr double kEm = 512;
constexpr int kCodeDigits = 4;
// Material's glyphs leave a margin in their box; Font Awesome's are shrunk to match.
constexpr double kAwesomeShare = 0.84;

}  // namespace

void IconFonts::Font::open() {
  if (std::exchange(opened, true)) return;
  namesMap = MappedFile::open(namesFile);
  fontMap = MappedFile::open(fontFile);
  if (namesMap) names = namesMap->bytes();
  if (fontMap) glyphs.loadFromData(fontMap->bytes(), kEm, QFont::PreferNoHinting);
}

std::optional<QPainterPath> IconFonts::Font::outlineAfter(const std::string& prefix) {
  open();
  const qsizetype found = names.indexOf(prefix.c_str());
  if (found < 0 || !glyphs.isValid()) return std::nullopt;
  const QChar code(names.mid(found + std::ssize(prefix), kCodeDigits).toUShort(nullptr, 16));
  const quint32 glyph = glyphs.glyphIndexesForString(code).value(0);
  if (glyph == 0) return std::nullopt;
  return glyphs.pathForGlyph(glyph);
}

void IconFonts::open() {
  material_.open();
  awesome_.open();
}

std::optional<QPainterPath> IconFonts::outline(const std::string& name) {
  if (!name.starts_with("fa-")) {
    const auto path = material_.outlineAfter('"' + name + "\": ");
    if (!path) return std::nullopt;
    return QTransform::fromScale(1 / kEm, 1 / kEm).map(path->translated(-kEm / 2, kEm / 2));
  }
  const auto path = awesome_.outlineAfter("$fa-var-" + name.substr(3) + ": \"\\");
  if (!path) return std::nullopt;
  const QRectF ink = path->boundingRect();
  const double scale = kAwesomeShare / std::max(kEm, ink.width());
  return QTransform::fromScale(scale, scale).map(path->translated(-ink.center()));
}

}  // namespace vx::qt
