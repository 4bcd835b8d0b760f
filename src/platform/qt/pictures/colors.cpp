#include "platform/qt/pictures/colors.h"

#include <QStringList>

#include "platform/palette.h"
#include "platform/qt/convert.h"

namespace vx::qt {
namespace {

constexpr Color palette(int number) { return kPalette[number - 1]; }

constexpr std::pair<const char*, Color> kNamed[] = {
    {"green", palette(1)},          {"paleGreen", palette(10)},
    {"darkGreen", {96, 158, 30}},   {"red", palette(16)},
    {"yellow", palette(18)},        {"blue", palette(8)},
    {"orange", {245, 150, 60}},     {"pink", {242, 120, 160}},
    {"purple", {155, 115, 210}},    {"white", kWhite},
    {"offWhite", palette(2)},       {"background", palette(12)},
    {"paleGrey", palette(3)},       {"lightGrey", palette(5)},
    {"grey", palette(4)},           {"slate", palette(11)},
    {"dark", palette(6)},           {"black", kBlack},
    {"clear", kWhite.withAlpha(0)},
};

std::optional<QColor> colorNamed(const QString& name) {
  for (const auto& [known, color] : kNamed) {
    if (name == known) return toQt(color);
  }
  if (const QString prefix = "palette"; name.startsWith(prefix)) {
    const int number = name.sliced(prefix.size()).toInt();
    if (number >= 1 && number <= std::ssize(kPalette)) return toQt(palette(number));
  }
  if (!name.startsWith('#')) return std::nullopt;
  // Qt writes the alpha first.
  const QColor color(name.size() == 9 ? '#' + name.right(2) + name.mid(1, 6) : name);
  return color.isValid() ? std::optional(color) : std::nullopt;
}

}  // namespace

std::optional<QColor> readColor(const Json& value) {
  if (value.isArray()) {
    if (value.size() < 3 || !value.at(0).isNumber()) return std::nullopt;
    const auto channel = [&](int index) { return value.at(index).intOr(255); };
    return toQt(Color{channel(0), channel(1), channel(2), channel(3)});
  }
  const QStringList parts = toQt(value.textOr()).split('/');
  std::optional<QColor> color = colorNamed(parts.front());
  if (color && parts.size() > 1) color->setAlphaF(std::clamp(parts[1].toFloat() / 100, 0.f, 1.f));
  return color;
}

}  // namespace vx::qt
