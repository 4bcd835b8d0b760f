#include "platform/qt/paint/painter.h"

#include <QPainterPath>
#include <cmath>
#include <numbers>

#include "platform/display/native_views.h"
#include "platform/qt/convert.h"
#include "platform/qt/paint/text_block.h"

namespace vx::qt {
namespace {

// Strokes and glyphs may reach this far out of the bounds of their node.
constexpr double kOverhang = 8;
constexpr double kFaintest = 1.0 / 512;
// Keeps coordinates within what Qt's rasteriser and an int can hold.
constexpr double kFarthest = 1e7;
constexpr double kMaxRasterSide = 16384;
constexpr int kBandHeight = 90;
// About what a frame can decode itself without being late: a picture of 400 × 400 pixels.
constexpr std::int64_t kDecodedPixelsPerFrame = 400 * 400;
constexpr Rect kWhole{0, 0, 1, 1};

bool isUpright(const Transform& t) { return std::abs(t.b) < 1e-9 && std::abs(t.c) < 1e-9; }
double xScaleOf(const Transform& t) { return std::hypot(t.a, t.b); }
double yScaleOf(const Transform& t) { return std::hypot(t.c, t.d); }
Size pixelSizeOf(Size size, const Transform& t) {
  return {size.width * xScaleOf(t), size.height * yScaleOf(t)};
}

// The bias keeps a value of exactly one half from flickering with the noise of a rotation.
int nearest(double value) { return static_cast<int>(std::floor(value + 0.5001)); }
QSize nearest(Size size) {
  return {std::max(1, nearest(size.width)), std::max(1, nearest(size.height))};
}
QRect nearest(const Rect& rect) {
  const QPoint corner(nearest(rect.x), nearest(rect.y));
  return {corner, QSize(nearest(rect.right()) - corner.x(), nearest(rect.bottom()) - corner.y())};
}

bool isReasonable(const Rect& rect) {
  return std::abs(rect.x) + std::abs(rect.y) + rect.width + rect.height < kFarthest;
}

// Maps `area` onto an image of that many pixels.
Transform fitting(const Rect& area, QSize pixels) {
  const double x = pixels.width() / area.width;
  const double y = pixels.height() / area.height;
  return {x, 0, 0, y, -area.x * x, -area.y * y};
}

const QtBitmap& own(const Bitmap& bitmap) { return static_cast<const QtBitmap&>(bitmap); }

}  // namespace

// What the painter remembers of a node from one frame to the next.
struct Painter::Memo {
  QSize wanted;
  RasterKey drawn;

  QSize layerWanted;
  RasterKey layer;  // of this node alone
  Rect layerArea;
  std::uint64_t layerRevision = 0;
  RasterKey text;      // as other nodes may show the same text, it goes with the last of them
  RasterKey fleeting;  // a picture that shows once
  std::weak_ptr<RasterCache::Holders> holders;

  // Goes with the node.
  Memo() = default;
  Memo(const Memo&) = delete;
  Memo& operator=(const Memo&) = delete;
  ~Memo() {
    release(layer);
    release(text);
    release(fleeting);
  }

  void hold(RasterKey& held, const RasterKey& key, const RasterCache& cache) {
    if (held == key) return;
    release(held);
    holders = cache.holders();
    if (const auto all = holders.lock(); all && key.id) all->hold(key);
    held = key;
  }
  void release(RasterKey& held) {
    if (const auto all = holders.lock(); all && held.id) all->release(held);
    held = {};
  }
};

// A window of a dense screen counts in its own units, each of several pixels.
Painter::Painter(QPaintDevice& target, RasterCache& cache, const Options& options)
    : painter_(&target),
      toDevice_(
          QTransform::fromScale(1 / target.devicePixelRatio(), 1 / target.devicePixelRatio())),
      cache_(cache),
      options_(options) {
  painter_.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  painter_.setTransform(toDevice_);
  if (!options_.area.isEmpty()) painter_.setClipRect(options_.area);
}

void Painter::paint(const Node& node, const Transform& toTarget) {
  const QRect all = options_.area.isEmpty() ? painter_.viewport() : options_.area;
  paintNode(node, {toTarget, 1, Rect(all.x(), all.y(), all.width(), all.height())});
}

void Painter::paintNode(const Node& node, const Context& outer) {
  if (!node.visible || !(outer.alpha * node.alpha > kFaintest)) return;
  const std::optional<Rect>& bounds = node.boundsInParent();
  if (!bounds || !outer.transform.map(bounds->grown(kOverhang)).intersects(outer.visible)) return;

  const Context context{outer.transform * node.toParent(), outer.alpha * node.alpha, outer.visible};
  if (!context.transform.invertible()) return;
  const auto* group = std::get_if<GroupContent>(&node.content);
  if (node.mask ||
      (group && group->flattened && fitsCache(node.localBounds()->size(), context.transform))) {
    paintLayer(node, context);
  } else {
    paintContent(node, context);
  }
}

void Painter::paintContent(const Node& node, const Context& context) {
  if (const auto* group = std::get_if<GroupContent>(&node.content)) {
    paintGroup(node, *group, context);
  } else if (const auto* shape = std::get_if<ShapeContent>(&node.content)) {
    paintShape(*shape, context);
  } else if (!isReasonable(context.transform.map(*node.localBounds()))) {
    return;
  } else if (const auto* image = std::get_if<ImageContent>(&node.content)) {
    const ImageFrame& frame = image->frame();
    const QtBitmap& bitmap = own(*frame.bitmap);
    Memo& memo = memoOf(node);
    paintDrawable(bitmap, {Rect::around({}, frame.size), frame.source}, image->tint, memo, context);
    if (bitmap.isFleeting()) memo.hold(memo.fleeting, memo.drawn, cache_);
  } else if (const auto* text = std::get_if<TextContent>(&node.content)) {
    paintText(node, *text, context);
  } else if (const auto* line = std::get_if<LineContent>(&node.content)) {
    paintLine(*line, context);
  } else if (const auto* particles = std::get_if<ParticleContent>(&node.content)) {
    paintParticles(*particles, context);
  } else if (!options_.isFrame) {
    paintNative(std::get<NativeContent>(node.content), context);
  }
}

void Painter::paintGroup(const Node& node, const GroupContent& group, Context context) {
  if (group.clip) {
    context.visible = context.visible.intersected(context.transform.map(*group.clip));
    if (!(context.visible.width > 0 && context.visible.height > 0)) return;
    painter_.save();
    painter_.setTransform(toDevice_);
    if (isUpright(context.transform)) {
      painter_.setClipRect(nearest(context.visible), Qt::IntersectClip);
    } else {
      QPainterPath outline;
      outline.addRect(toQt(*group.clip));
      painter_.setClipPath(toQt(context.transform).map(outline), Qt::IntersectClip);
    }
  }
  for (const auto& child : node.children) paintNode(*child, context);
  if (group.clip) painter_.restore();
}

void Painter::paintShape(const ShapeContent& shape, const Context& context) {
  const bool stroked = shape.strokeWidth > 0 && shape.stroke.a > 0;
  if (!stroked && (shape.fill.a <= 0 || shape.size.width <= 0 || shape.size.height <= 0)) return;
  const Rect area = Rect::around({}, shape.size);
  const Rect onTarget = context.transform.map(area);

  if (!stroked && shape.cornerRadius <= 0 && isUpright(context.transform)) {
    // On whole pixels neighbours meet without a seam, and a hairline stays crisp.
    const Rect shown = onTarget.intersected(context.visible.grown(2));
    if (!(shown.width > 0 && shown.height > 0)) return;
    QRect pixels = nearest(shown);
    if (shown.width < 2) pixels.setWidth(nearest(shown.size()).width());
    if (shown.height < 2) pixels.setHeight(nearest(shown.size()).height());
    prepare({}, context.alpha);
    painter_.fillRect(pixels, toQt(shape.fill));
    return;
  }
  if (!isReasonable(onTarget)) return;
  prepare(context.transform, context.alpha);
  painter_.setBrush(shape.fill.a > 0 ? QBrush(toQt(shape.fill)) : QBrush());
  painter_.setPen(stroked ? QPen(toQt(shape.stroke), shape.strokeWidth, Qt::SolidLine, Qt::FlatCap,
                                 Qt::MiterJoin)
                          : QPen(Qt::NoPen));
  const double radius = std::min({shape.cornerRadius, area.width / 2, area.height / 2});
  painter_.drawRoundedRect(toQt(area), radius, radius);
}

void Painter::paintLine(const LineContent& line, const Context& context) {
  if (line.width <= 0) return;
  QPolygonF points;
  for (const Point point : line.points) points.append(toQt(point));
  prepare(context.transform, context.alpha);
  painter_.setPen(QPen(toQt(line.color), line.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter_.drawPolyline(points);
}

void Painter::paintText(const Node& node, const TextContent& text, const Context& context) {
  const auto& block = static_cast<const TextBlock&>(*text.layout);
  const Rect area = Rect::around({}, block.size());
  Memo& memo = memoOf(node);
  if (fitsCache(area.size(), context.transform)) {
    paintDrawable(block, {area}, text.options.color, memo, context);
    memo.hold(memo.text, memo.drawn, cache_);
    return;
  }
  memo.release(memo.text);
  prepare(context.transform, context.alpha);
  painter_.translate(area.x, area.y);
  block.draw(painter_, toQt(text.options.color));
}

namespace {

// Each shape one unit across, about its middle.
QPainterPath unitShape(ParticleShape shape) {
  QPainterPath path;
  switch (shape) {
    case ParticleShape::circle:
      path.addEllipse(QPointF(), 0.5, 0.5);
      break;
    case ParticleShape::star:
    case ParticleShape::spark: {
      const int points = shape == ParticleShape::star ? 5 : 4;
      const double inner = shape == ParticleShape::star ? 0.21 : 0.12;
      for (int i = 0; i < points * 2; ++i) {
        const double angle = std::numbers::pi * (i / double(points) - 0.5);
        const double radius = i % 2 ? inner : 0.5;
        const QPointF corner(std::cos(angle) * radius, std::sin(angle) * radius);
        i ? path.lineTo(corner) : path.moveTo(corner);
      }
      path.closeSubpath();
      break;
    }
    case ParticleShape::heart:
      path.moveTo(0, 0.45);
      path.cubicTo(-0.6, 0.05, -0.35, -0.5, 0, -0.2);
      path.cubicTo(0.35, -0.5, 0.6, 0.05, 0, 0.45);
      break;
  }
  return path;
}

const QPainterPath& shapeOf(ParticleShape shape) {
  static const QPainterPath kShapes[] = {
      unitShape(ParticleShape::circle), unitShape(ParticleShape::star),
      unitShape(ParticleShape::spark), unitShape(ParticleShape::heart)};
  return kShapes[static_cast<int>(shape)];
}

}  // namespace

void Painter::paintParticles(const ParticleContent& particles, const Context& context) {
  if (particles.particles.empty()) return;
  const QPainterPath& shape = shapeOf(particles.shape);
  const QTransform toTarget = toQt(context.transform);
  painter_.setOpacity(context.alpha);
  painter_.setPen(Qt::NoPen);
  if (particles.blend == Blend::add) painter_.setCompositionMode(QPainter::CompositionMode_Plus);
  for (const Particle& particle : particles.particles) {
    if (particle.color.a <= 0 || particle.size <= 0) continue;
    QTransform place;
    place.translate(particle.position.x, particle.position.y);
    place.rotate(particle.rotation);
    place.scale(particle.size, particle.size);
    painter_.setTransform(place * toTarget * toDevice_);
    painter_.setBrush(toQt(particle.color));
    painter_.drawPath(shape);
  }
  painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

// A capture cannot see the system's controls, so it shows a likeness of them.
void Painter::paintNative(const NativeContent& native, const Context& context) {
  const auto* field = dynamic_cast<const NativeTextField*>(native.view.get());
  if (!field || native.look.hasBackground)
    paintShape({.size = native.size, .fill = kWhite}, context);
  if (!field) return;

  const FieldLook& look = native.look;
  const Rect area = Rect::around({}, native.size);
  const Rect inner{area.x + FieldLook::kPadding, area.y, area.width - 2 * FieldLook::kPadding,
                   area.height};
  const bool empty = field->text().empty();
  std::string text = empty ? look.placeholder : field->text();
  if (look.isSecure && !empty) text = QString("●").repeated(toQt(text).size()).toStdString();
  const TextBlock block(
      {.text = text, .size = look.fontSize, .width = look.multiLine ? inner.width : 0});

  prepare(context.transform, context.alpha);
  painter_.save();
  painter_.setClipRect(toQt(inner), Qt::IntersectClip);
  painter_.translate(inner.x, look.multiLine ? inner.y : -block.size().height / 2);
  block.draw(painter_, toQt(empty ? FieldLook::kPlaceholderColor : look.textColor));
  painter_.restore();
}

void Painter::paintDrawable(const Drawable& drawable, const Placement& placement, Color color,
                            Memo& memo, Context context) {
  const Size whole{placement.area.width / placement.source.width,
                   placement.area.height / placement.source.height};
  if (!(whole.width > 0 && whole.height > 0) || !std::isfinite(whole.width * whole.height)) return;
  context.alpha *= toQt(color).alphaF();

  const auto [pixels, scale] = resolve(whole, context.transform, memo.wanted);
  RasterKey key{drawable.id(), pixels.width(), pixels.height(), toQt(color).rgb()};
  const Raster* raster = cache_.findOrTint(key, drawable);
  // A frame decodes a picture or so itself and leaves the rest to other threads, as when a list's
  // pictures have all come at once.
  const bool overBudget =
      (!options_.decodesFiles && drawable.pixelsToDecode() > 0) ||
      (decoded_ > 0 && decoded_ + drawable.pixelsToDecode() > kDecodedPixelsPerFrame);
  if (!raster && (drawable.isSlow() || overBudget) && options_.onPictureReady) {
    raster = memo.drawn.id == key.id ? cache_.find(memo.drawn) : nullptr;
    // A layer is drawn only once, so there a somewhat larger raster is as good as a new one.
    const bool willDo = raster && inLayer_ && memo.drawn.color == key.color &&
                        memo.drawn.width >= key.width && memo.drawn.width <= 2 * key.width;
    if (!willDo) {
      cache_.insertLater(key, drawable, options_.onPictureReady);
      complete_ = false;
    }
    if (!raster) return;
    key = memo.drawn;
  }
  if (!raster) {
    raster = &cache_.rasterize(key, drawable, scale);
    decoded_ += drawable.pixelsToDecode();
  }
  memo.drawn = key;
  drawRaster(*raster, key.pixels(), placement, context);
}

// A masked or flattened node is drawn from one raster, which lasts until its revision changes.
void Painter::paintLayer(const Node& node, const Context& context) {
  Rect area = node.localBounds()->grown(kOverhang);
  if (const auto window = node.window()) area = area.intersected(*window);
  if (!(area.width > 0 && area.height > 0) || !isReasonable(context.transform.map(area))) return;

  Memo& memo = memoOf(node);
  const QSize pixels = resolve(area.size(), context.transform, memo.layerWanted).pixels;
  const Raster* raster = cache_.find(memo.layer);
  if (!raster || memo.layerRevision != node.revision || memo.layer.pixels() != pixels) {
    // While one of its pictures is being decoded the layer stays as it was.
    if (auto fresh = renderLayer(node, area, pixels)) {
      cache_.erase(memo.layer);
      memo.hold(memo.layer, {cache_.newId(), pixels.width(), pixels.height()}, cache_);
      memo.layerArea = area;
      memo.layerRevision = node.revision;
      cache_.insert(memo.layer, std::move(*fresh));
    }
    raster = cache_.find(memo.layer);
  }
  if (raster) drawRaster(*raster, memo.layer.pixels(), {memo.layerArea}, context);
}

std::optional<Raster> Painter::renderLayer(const Node& node, Rect area, QSize pixels) {
  const Context context{fitting(area, pixels), 1, Rect(0, 0, pixels.width(), pixels.height())};
  QImage image = blankImage(pixels);
  {
    Options whole = options_;
    whole.area = {};
    Painter layer(image, cache_, whole);
    layer.inLayer_ = true;
    layer.decoded_ = decoded_;  // one budget for the whole frame
    layer.paintContent(node, context);
    decoded_ = layer.decoded_;
    if (!layer.complete_) {
      complete_ = false;
      return std::nullopt;
    }
    if (node.mask) {
      QImage stencil = blankImage(pixels);
      Memo unused;
      Painter(stencil, cache_, {})
          .paintDrawable(own(*node.mask->bitmap), {node.mask->area}, kWhite, unused, context);
      layer.prepare({}, 1);
      layer.painter_.setCompositionMode(QPainter::CompositionMode_DestinationIn);
      layer.painter_.drawImage(0, 0, stencil);
    }
  }
  return Raster::trimmed(image);
}

Painter::Memo& Painter::memoOf(const Node& node) {
  if (!node.paintCache) node.paintCache = std::make_shared<Memo>();
  return *static_cast<Memo*>(node.paintCache.get());
}

bool Painter::fitsCache(Size size, const Transform& transform) const {
  const Size pixels = pixelSizeOf(size, transform);
  return pixels.width * pixels.height <= cache_.maxRasterPixels() &&
         std::max(pixels.width, pixels.height) <= kMaxRasterSide;
}

// Something at rest gets exactly the pixels it covers. While it grows or shrinks it gets the next
// power of two, so that a whole animation needs only a raster or two.
Painter::Resolution Painter::resolve(Size size, const Transform& transform, QSize& lastWanted) {
  double x = xScaleOf(transform);
  double y = yScaleOf(transform);
  const auto limited = [&]() -> Resolution {
    const double width = size.width * x;
    const double height = size.height * y;
    const double shrink = std::min({1.0, std::sqrt(cache_.maxRasterPixels() / (width * height)),
                                    kMaxRasterSide / std::max(width, height)});
    return {nearest(Size(width * shrink, height * shrink)), y * shrink};
  };
  const Resolution exact = limited();
  if (!options_.isFrame || inLayer_) return exact;
  const QSize before = std::exchange(lastWanted, exact.pixels);
  if (!before.isValid() || before == exact.pixels) return exact;

  sharp_ = false;
  const auto stepUp = [](double length) { return std::exp2(std::ceil(std::log2(length))); };
  x = stepUp(size.width * x) / size.width;
  y = stepUp(size.height * y) / size.height;
  return limited();
}

void Painter::drawRaster(const Raster& raster, QSize pixels, const Placement& placement,
                         const Context& context) {
  if (raster.image.isNull()) return;
  const auto& [area, source] = placement;
  const Transform& transform = context.transform;
  const Size covered = pixelSizeOf(area.size(), transform);
  if (source == kWhole && isUpright(transform) && transform.a > 0 && transform.d > 0 &&
      nearest(covered) == pixels) {
    const Point corner = transform.map(Point{area.x, area.y});
    prepare({}, context.alpha);
    drawUprightInBands(raster.image, QPoint(nearest(corner.x), nearest(corner.y)) + raster.offset);
    return;
  }

  const QRectF part(source.x * pixels.width(), source.y * pixels.height(),
                    source.width * pixels.width(), source.height * pixels.height());
  QRectF shown(raster.offset, raster.image.size());
  if (source != kWhole) shown &= part;
  if (shown.isEmpty()) return;
  const double x = area.width / part.width();
  const double y = area.height / part.height();
  const Transform toTarget =
      transform * Transform{x, 0, 0, y, area.x - part.x() * x, area.y - part.y() * y};
  if (raster.hasClearRim && source == kWhole) {
    drawInBands(raster.image, shown, toTarget, context);
    return;
  }
  prepare(toTarget, context.alpha);
  painter_.drawImage(shown, raster.image, shown.translated(-raster.offset));
}

// A picture drawn pixel for pixel is one span a row, so it too goes in bands, for the reason
// below. In the room, with the machine under load, a frame took a third less time so, since
// waiting for the pool cost even the pictures as large as the screen more than the pool saved.
void Painter::drawUprightInBands(const QImage& image, QPoint at) {
  const int rows = image.height();
  for (int top = 0; top < rows; top += kBandHeight) {
    painter_.drawImage(at + QPoint(0, top), image,
                       QRect(0, top, image.width(), std::min(kBandHeight, rows - top)));
  }
}

// Qt hands any fill of 96 spans or more to its thread pool and waits, which for a small picture
// costs several times what the filling does. Without antialiasing, which a picture with a clear
// rim does not need, a row is one span, so a band stays below that number.
void Painter::drawInBands(const QImage& image, const QRectF& area, const Transform& transform,
                          const Context& context) {
  const Rect covered = transform.map(Rect(area.x(), area.y(), area.width(), area.height()));
  const QRect pixels = nearest(covered.intersected(context.visible).grown(1));
  for (int top = pixels.top(); top <= pixels.bottom(); top += kBandHeight) {
    painter_.save();
    painter_.setTransform(toDevice_);
    painter_.setClipRect(pixels.left(), top, pixels.width(), kBandHeight, Qt::IntersectClip);
    painter_.setRenderHint(QPainter::Antialiasing, false);
    prepare(transform, context.alpha);
    painter_.drawImage(area, image);
    painter_.restore();
  }
}

void Painter::prepare(const Transform& transform, double alpha) {
  painter_.setTransform(toQt(transform) * toDevice_);
  painter_.setOpacity(alpha);
}

}  // namespace vx::qt
