// Points, sizes, rectangles and colours. All lengths are content units; the screen is 640 wide.
#pragma once

namespace vx {

struct Point {
  double x = 0;
  double y = 0;

  constexpr Point() = default;
  constexpr Point(double x, double y) : x(x), y(y) {}

  constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
  constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
  constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
  bool operator==(const Point&) const = default;
};

struct Size {
  double width = 0;
  double height = 0;

  constexpr Size() = default;
  constexpr Size(double width, double height) : width(width), height(height) {}

  bool operator==(const Size&) const = default;
};

// The nine named points of a rectangle, row by row.
enum class Anchor {
  topLeft,
  topCenter,
  topRight,
  centerLeft,
  center,
  centerRight,
  bottomLeft,
  bottomCenter,
  bottomRight
};

enum class Axis { horizontal, vertical };

struct Rect {
  double x = 0;  // left edge
  double y = 0;  // top edge
  double width = 0;
  double height = 0;

  constexpr Rect() = default;
  constexpr Rect(double x, double y, double width, double height)
      : x(x), y(y), width(width), height(height) {}

  static constexpr Rect around(Point center, Size size) {
    return {center.x - size.width / 2, center.y - size.height / 2, size.width, size.height};
  }

  constexpr double right() const { return x + width; }
  constexpr double bottom() const { return y + height; }
  constexpr Size size() const { return {width, height}; }
  constexpr Point center() const { return at(Anchor::center); }
  constexpr Point at(Anchor anchor) const {
    const int column = static_cast<int>(anchor) % 3;
    const int row = static_cast<int>(anchor) / 3;
    return {x + width * column / 2, y + height * row / 2};
  }
  constexpr Rect grown(double margin) const {
    return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
  }
  constexpr bool contains(Point point) const {
    return point.x >= x && point.x <= right() && point.y >= y && point.y <= bottom();
  }
  constexpr bool intersects(const Rect& other) const {
    return x < other.right() && other.x < right() && y < other.bottom() && other.y < bottom();
  }
  Rect united(const Rect& other) const;
  // Of zero size when the two do not meet.
  Rect intersected(const Rect& other) const;
  bool operator==(const Rect&) const = default;
};

// Channels run from 0 to 255.
struct Color {
  int r = 0;
  int g = 0;
  int b = 0;
  int a = 255;

  static constexpr Color grey(int level, int alpha = 255) { return {level, level, level, alpha}; }
  constexpr Color withAlpha(int alpha) const { return {r, g, b, alpha}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kBlack = Color::grey(0);
inline constexpr Color kWhite = Color::grey(255);
inline constexpr Color kClear = Color::grey(0, 0);

// An affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Transform {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  Point map(Point point) const {
    return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty};
  }
  // The upright rectangle around the mapped corners.
  Rect map(const Rect& rect) const;
  // The map that applies `inner` first.
  Transform operator*(const Transform& inner) const;
  bool invertible() const { return a * d != b * c; }
  // The identity when there is no inverse.
  Transform inverted() const;
};

}  // namespace vx
