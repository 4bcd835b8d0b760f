// A catalogue picture, read and ready to be drawn at any size. docs/pictures.md explains the
// fields.
#pragma once

#include <QBrush>
#include <QPainterPath>
#include <QPolygonF>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QPainter;
class QSvgRenderer;

namespace vx::qt {

struct Art {
  enum class Direction { down, right, diagonal, radial };
  enum class Side { none, top, bottom, left, right };

  struct Shape {
    std::vector<QColor> fill;  // more than one make a gradient
    Direction direction = Direction::down;
    std::optional<QColor> stroke;
    double strokeWidth = 0;
    std::array<double, 4> radii{};  // clockwise from the top left
    QPolygonF points;
    double inset = 0;
    double shadow = 0;
    Side tail = Side::none;
    double tailSize = 0;
    double tailAt = 0;

    bool exists() const { return !fill.empty() || stroke; }
  };

  // Sizes of 0 are chosen to suit the box.
  struct Caption {
    QPainterPath icon;
    double iconSize = 0;
    QColor iconColor;
    std::string text;
    double textSize = 0;
    QColor textColor;
    bool bold = true;
    bool stacked = false;
  };

  QSizeF size;
  QPointF at;
  double alpha = 1;
  double rotation = 0;
  bool mirrored = false;
  Shape shape;
  std::shared_ptr<QSvgRenderer> svg;
  Caption caption;
  std::vector<Art> layers;

  // Draws around the painter's origin.
  void draw(QPainter& painter) const;
};

}  // namespace vx::qt
