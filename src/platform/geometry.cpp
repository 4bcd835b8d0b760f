#include "platform/geometry.h"

#include <algorithm>

namespace vx {

Rect Rect::united(const Rect& other) const {
  const double left = std::min(x, other.x);
  const double top = std::min(y, other.y);
  return {left, top, std::max(right(), other.right()) - left,
          std::max(bottom(), other.bottom()) - top};
}

Rect Rect::intersected(const Rect& other) const {
  if (!intersects(other)) return {};
  const double left = std::max(x, other.x);
  const double top = std::max(y, other.y);
  return {left, top, std::min(right(), other.right()) - left,
          std::min(bottom(), other.bottom()) - top};
}

Rect Transform::map(const Rect& rect) const {
  const Point corner = map(Point{rect.x, rect.y});
  const Point across{a * rect.width, b * rect.width};
  const Point down{c * rect.height, d * rect.height};
  return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
          corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0),
          std::abs(across.x) + std::abs(down.x), std::abs(across.y) + std::abs(down.y)};
}

Transform Transform::operator*(const Transform& inner) const {
  const Point origin = map(Point{inner.tx, inner.ty});
  return {a * inner.a + c * inner.b,
          b * inner.a + d * inner.b,
          a * inner.c + c * inner.d,
          b * inner.c + d * inner.d,
          origin.x,
          origin.y};
}

Transform Transform::inverted() const {
  if (!invertible()) return {};
  const double det = a * d - b * c;
  return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

}  // namespace vx
