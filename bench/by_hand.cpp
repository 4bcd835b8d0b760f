#include "by_hand.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/display/node.h"
#include "platform/qt/convert.h"
#include "platform/qt/paint/painter.h"

namespace vx::bench {
namespace {

// As the painter's: strokes and glyphs reach this far out of their node's bounds.
constexpr double kOverhang = 8;
constexpr double kFaintest = 1.0 / 512;
constexpr int kBandHeight = 90;

bool isUpright(const QTransform& t) {
  return std::abs(t.m12()) < 1e-9 && std::abs(t.m21()) < 1e-9 && t.m11() > 0 && t.m22() > 0;
}

}  // namespace

struct PaintedByHand::Walk {
  // Its own cache, so that taking the scene apart leaves the app's as it was.
  qt::RasterCache cache;
  QRectF screen;
};

PaintedByHand::PaintedByHand(const Node& root, QSize screen) {
  Walk walk{.screen = QRectF(QPointF(), screen)};
  takeApart(walk, root, {}, 1, std::nullopt);
}

// Goes down the tree as the painter does, and stops at what it would draw as one picture: a
// picture, a text, a shape, or a flattened or masked group.
void PaintedByHand::takeApart(Walk& walk, const Node& node, const QTransform& outer, double alpha,
                              std::optional<QRect> clip) {
  if (!node.visible || !(alpha * node.alpha > kFaintest)) return;
  const std::optional<Rect>& bounds = node.boundsInParent();
  const QRectF shown = clip ? QRectF(*clip) : walk.screen;
  if (!bounds || !outer.mapRect(qt::toQt(bounds->grown(kOverhang))).intersects(shown)) return;
  const QTransform world = qt::toQt(node.toParent()) * outer;
  if (!world.isInvertible()) return;

  const auto* group = std::get_if<GroupContent>(&node.content);
  if (group && !group->flattened && !node.mask) {
    if (group->clip) {
      const QRect inside = world.mapRect(qt::toQt(*group->clip)).toAlignedRect();
      clip = clip ? clip->intersected(inside) : inside;
      if (clip->isEmpty()) return;
    }
    for (const auto& child : node.children)
      takeApart(walk, *child, world, alpha * node.alpha, clip);
    return;
  }

  Part part{.alpha = alpha, .clip = clip};
  const auto* shape = std::get_if<ShapeContent>(&node.content);
  if (shape && shape->cornerRadius <= 0 && shape->strokeWidth <= 0 && isUpright(world)) {
    part.fill = world.mapRect(qt::toQt(Rect::around({}, shape->size))).toAlignedRect();
    part.color = qt::toQt(shape->fill);
    part.alpha *= node.alpha;
    parts_.push_back(std::move(part));
    return;
  }
  Rect area = node.localBounds()->grown(kOverhang);
  if (const auto window = node.window()) area = area.intersected(*window);
  if (!(area.width > 0 && area.height > 0)) return;
  const double xScale = std::hypot(world.m11(), world.m12());
  const double yScale = std::hypot(world.m21(), world.m22());
  const QSize pixels(std::max(1, int(std::lround(area.width * xScale))),
                     std::max(1, int(std::lround(area.height * yScale))));
  // The part in its own coordinates, scaled to the pixels it covers: its own move, turn and
  // scale are left to the painting.
  const Transform fit{pixels.width() / area.width,
                      0,
                      0,
                      pixels.height() / area.height,
                      -area.x * pixels.width() / area.width,
                      -area.y * pixels.height() / area.height};
  QImage image = qt::blankImage(pixels);
  walk.cache.beginFrame();
  qt::Painter(image, walk.cache, {}).paint(node, fit * node.toParent().inverted());
  // Without its clear margins, as the app keeps its pictures.
  const qt::Raster raster = qt::Raster::trimmed(image);
  if (raster.image.isNull()) return;
  part.image = raster.image;
  part.place =
      QTransform::fromTranslate(raster.offset.x(), raster.offset.y()) *
      QTransform(area.width / pixels.width(), 0, 0, area.height / pixels.height(), area.x, area.y) *
      world;
  // At rest it lands on whole pixels, as the app's painter draws it then.
  part.upright = isUpright(world);
  part.at = QPoint(int(std::lround(part.place.dx())), int(std::lround(part.place.dy())));
  parts_.push_back(std::move(part));
}

int PaintedByHand::turned() const {
  return static_cast<int>(std::ranges::count_if(
      parts_, [](const Part& part) { return !part.image.isNull() && !part.upright; }));
}

void PaintedByHand::paint(QImage& target) const {
  QPainter painter(&target);
  painter.setRenderHints(QPainter::SmoothPixmapTransform);
  const QRect screen = target.rect();
  for (const Part& part : parts_) {
    painter.resetTransform();
    painter.setOpacity(part.alpha);
    const QRect shown = part.clip ? part.clip->intersected(screen) : screen;
    if (part.image.isNull()) {
      painter.fillRect(part.fill.intersected(shown), part.color);
    } else if (part.upright) {
      painter.setClipRect(shown);
      painter.drawImage(part.at, part.image);
    } else {
      // Qt hands a fill of 96 spans or more to its threads and waits, which costs a small turned
      // picture more than it saves, so it goes in bands of fewer rows. Its rim is clear, so it
      // needs no antialiasing.
      const QRect covered =
          part.place.mapRect(QRectF(part.image.rect())).toAlignedRect().intersected(shown);
      for (int top = covered.top(); top <= covered.bottom(); top += kBandHeight) {
        painter.resetTransform();
        painter.setClipRect(QRect(covered.left(), top, covered.width(), kBandHeight));
        painter.setTransform(part.place);
        painter.drawImage(0, 0, part.image);
      }
    }
  }
}

}  // namespace vx::bench
