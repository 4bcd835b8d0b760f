// Between the platform's plain types and Qt's.
#pragma once

#include <QColor>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <algorithm>
#include <string_view>

#include "platform/geometry.h"

namespace vx::qt {

inline QString toQt(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
inline QPointF toQt(Point point) { return {point.x, point.y}; }
inline QSizeF toQt(Size size) { return {size.width, size.height}; }
inline QRectF toQt(const Rect& rect) { return {rect.x, rect.y, rect.width, rect.height}; }
inline QTransform toQt(const Transform& t) { return {t.a, t.b, t.c, t.d, t.tx, t.ty}; }
inline QColor toQt(Color color) {
  const auto channel = [](int value) { return std::clamp(value, 0, 255); };
  return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

}  // namespace vx::qt
