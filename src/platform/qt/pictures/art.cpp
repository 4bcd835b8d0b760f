#include "platform/qt/pictures/art.h"

#include <QPainter>
#include <QSvgRenderer>

#include "platform/qt/paint/text_block.h"

namespace vx::qt {
namespace {

using Side = Art::Side;

QRectF around(QSizeF size) { return {QPointF(-size.width() / 2, -size.height() / 2), size}; }

// The rectangle that is left for the shape itself.
QRectF bodyOf(const Art::Shape& shape, QRectF box) {
  const double margin = shape.inset + shape.shadow + (shape.stroke ? shape.strokeWidth / 2 : 0);
  const auto side = [&](Side which) { return margin + (shape.tail == which ? shape.tailSize : 0); };
  return box.marginsRemoved(
      {side(Side::left), side(Side::top), side(Side::right), side(Side::bottom)});
}

// Goes clockwise round the body, leaving it for the tail on the way.
QPainterPath roundedOutline(const Art::Shape& shape, QRectF body) {
  const std::array corners{body.topLeft(), body.topRight(), body.bottomRight(), body.bottomLeft()};
  constexpr std::array kSides{Side::top, Side::right, Side::bottom, Side::left};
  constexpr std::array kAlong{QPointF(1, 0), QPointF(0, 1), QPointF(-1, 0), QPointF(0, -1)};
  const double largest = std::min(body.width(), body.height()) / 2;

  QPainterPath path;
  for (int i = 0; i < 4; ++i) {
    const QPointF along = kAlong[i];
    const QPointF outward = kAlong[(i + 3) % 4];
    const double radius = std::min(shape.radii[i], largest);
    const QPointF start = corners[i] - outward * radius;
    i == 0 ? path.moveTo(start) : path.lineTo(start);
    if (radius > 0) {
      const QRectF circle = around({2 * radius, 2 * radius}).translated(start + along * radius);
      path.arcTo(circle, 180 - 90 * i, -90);
    }
    if (shape.tail != kSides[i]) continue;
    const double share = i < 2 ? shape.tailAt : 1 - shape.tailAt;
    const QPointF base = corners[i] + (corners[(i + 1) % 4] - corners[i]) * share;
    const double halfWidth = shape.tailSize * 0.8;
    path.lineTo(base - along * halfWidth);
    path.lineTo(base + outward * shape.tailSize);
    path.lineTo(base + along * halfWidth);
  }
  path.closeSubpath();
  path.setFillRule(Qt::WindingFill);
  return path;
}

QPainterPath outlineOf(const Art::Shape& shape, QRectF box) {
  if (shape.points.isEmpty()) return roundedOutline(shape, bodyOf(shape, box));
  QPainterPath path;
  path.addPolygon(shape.points.translated(box.topLeft()));
  if (!shape.fill.empty()) path.closeSubpath();
  return path;
}

QBrush brushOf(const Art::Shape& shape, QRectF area) {
  if (shape.fill.empty()) return Qt::NoBrush;
  if (shape.fill.size() == 1) return shape.fill.front();
  QGradient gradient = QLinearGradient(area.topLeft(), area.bottomLeft());
  if (shape.direction == Art::Direction::right) {
    gradient = QLinearGradient(area.topLeft(), area.topRight());
  } else if (shape.direction == Art::Direction::diagonal) {
    gradient = QLinearGradient(area.topLeft(), area.bottomRight());
  } else if (shape.direction == Art::Direction::radial) {
    gradient = QRadialGradient(area.center(), std::max(area.width(), area.height()) / 2);
  }
  for (std::size_t i = 0; i < shape.fill.size(); ++i) {
    gradient.setColorAt(static_cast<double>(i) / (shape.fill.size() - 1), shape.fill[i]);
  }
  return gradient;
}

// Ever wider faint strokes add up to a blur at any scale.
void drawShadow(QPainter& painter, const QPainterPath& outline, double reach) {
  constexpr int kRings = 10;
  const QColor faint(0, 0, 0, 4);
  const double drop = reach / 4;
  const QPainterPath lowered = outline.translated(0, drop);
  for (int ring = 1; ring <= kRings; ++ring) {
    const double share = static_cast<double>(ring) / kRings;
    const double width = 2 * (reach - drop) * share * (1 + share) / 2;
    painter.strokePath(lowered, QPen(faint, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  }
  painter.fillPath(lowered, QColor(0, 0, 0, 12));
}

void drawShape(QPainter& painter, const Art::Shape& shape, QRectF box) {
  const QPainterPath outline = outlineOf(shape, box);
  if (shape.shadow > 0) drawShadow(painter, outline, shape.shadow);
  painter.fillPath(outline, brushOf(shape, outline.boundingRect()));
  if (!shape.stroke) return;
  painter.strokePath(
      outline, QPen(*shape.stroke, shape.strokeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void drawIcon(QPainter& painter, const Art::Caption& caption, QPointF center, double size) {
  painter.fillPath(QTransform(size, 0, 0, size, center.x(), center.y()).map(caption.icon),
                   caption.iconColor);
}

// `framed` says that the box is a shape, whose edge the caption has to keep away from.
void drawCaption(QPainter& painter, const Art::Caption& caption, QRectF box, bool framed) {
  const auto either = [](double given, double fitting) { return given > 0 ? given : fitting; };
  const double side = std::min(box.width(), box.height());
  const bool hasIcon = !caption.icon.isEmpty();
  if (caption.text.empty()) {
    drawIcon(painter, caption, box.center(), either(caption.iconSize, side * (framed ? 0.6 : 1)));
    return;
  }

  const bool stacked = caption.stacked && hasIcon;
  const double lines = 1 + std::ranges::count(caption.text, '\n');
  const double fittingText =
      stacked ? std::min(box.height() * 0.2, 26.0)
              : std::min(box.height() * (framed ? 0.44 : 0.7) / lines, framed ? 34.0 : 64.0);
  const double textSize = either(caption.textSize, fittingText);
  const double iconSize =
      hasIcon ? either(caption.iconSize, stacked ? side * 0.5 : textSize * 1.3) : 0;
  const TextBlock text(
      {.text = caption.text, .size = textSize, .bold = caption.bold, .align = Align::center});
  const auto [textWidth, textHeight] = text.size();
  const double gap = hasIcon ? textSize * (stacked ? 0.1 : 0.3) : 0;
  const double room = box.width() - (framed ? std::min(side * 0.3, 32.0) : 0);

  painter.translate(box.center());
  if (stacked) {
    const double top = -(iconSize + gap + textHeight) / 2;
    drawIcon(painter, caption, {0, top + iconSize / 2}, iconSize);
    painter.translate(0, top + iconSize + gap + textHeight / 2);
  }
  const double lead = stacked ? 0 : iconSize + gap;
  const double width = lead + textWidth;
  if (width > room) painter.scale(room / width, room / width);
  if (!stacked) drawIcon(painter, caption, {(iconSize - width) / 2, 0}, iconSize);
  painter.translate(lead - width / 2, -textHeight / 2);
  text.draw(painter, caption.textColor);
}

}  // namespace

void Art::draw(QPainter& painter) const {
  painter.save();
  painter.translate(at);
  painter.rotate(rotation);
  if (mirrored) painter.scale(-1, 1);
  painter.setOpacity(painter.opacity() * alpha);

  const QRectF box = around(size);
  const QRectF body = bodyOf(shape, box);
  if (shape.exists()) drawShape(painter, shape, box);
  if (svg) {
    const QSizeF fitted = QSizeF(svg->defaultSize()).scaled(body.size(), Qt::KeepAspectRatio);
    svg->render(&painter, around(fitted).translated(body.center()));
  }
  painter.save();
  drawCaption(painter, caption, body, shape.exists());
  painter.restore();
  for (const Art& layer : layers) layer.draw(painter);
  painter.restore();
}

}  // namespace vx::qt
