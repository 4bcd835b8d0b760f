// Paints a tree of nodes into an image or a window.
#pragma once

#include <QPainter>
#include <optional>

#include "platform/display/node.h"
#include "platform/qt/paint/raster_cache.h"

namespace vx::qt {

class Painter {
 public:
  struct Options {
    // A frame of the screen may cut corners that a capture may not: see QtGraphics::paintFrame.
    bool isFrame = false;
    Action onPictureReady;
    QRect area;                // what it may paint, in the target's pixels; all of it when empty
    bool decodesFiles = true;  // false: with onPictureReady, every file is decoded on other threads
  };

  Painter(QPaintDevice& target, RasterCache& cache, const Options& options);

  // `toTarget` maps the coordinates of the node's parent to pixels.
  void paint(const Node& node, const Transform& toTarget);
  // False when something was stretched from a raster of another size.
  bool isSharp() const { return sharp_; }

 private:
  struct Context {
    Transform transform;  // to pixels
    double alpha;
    Rect visible;  // in pixels
  };
  struct Memo;
  struct Resolution {
    QSize pixels;
    double scale;
  };
  struct Placement {
    Rect area;
    Rect source{0, 0, 1, 1};
  };

  void paintNode(const Node& node, const Context& outer);
  void paintContent(const Node& node, const Context& context);
  void paintGroup(const Node& node, const GroupContent& group, Context context);
  void paintShape(const ShapeContent& shape, const Context& context);
  void paintLine(const LineContent& line, const Context& context);
  void paintText(const Node& node, const TextContent& text, const Context& context);
  void paintNative(const NativeContent& native, const Context& context);
  void paintParticles(const ParticleContent& particles, const Context& context);
  void paintDrawable(const Drawable& drawable, const Placement& placement, Color color, Memo& memo,
                     Context context);
  void paintLayer(const Node& node, const Context& context);
  std::optional<Raster> renderLayer(const Node& node, Rect area, QSize pixels);

  static Memo& memoOf(const Node& node);
  bool fitsCache(Size size, const Transform& transform) const;
  Resolution resolve(Size size, const Transform& transform, QSize& lastWanted);
  void drawRaster(const Raster& raster, QSize pixels, const Placement& placement,
                  const Context& context);
  void drawUprightInBands(const QImage& image, QPoint at);
  void drawInBands(const QImage& image, const QRectF& area, const Transform& transform,
                   const Context& context);
  void prepare(const Transform& transform, double alpha);

  QPainter painter_;
  QTransform toDevice_;  // from the target's pixels to its own coordinates
  RasterCache& cache_;
  const Options& options_;
  bool inLayer_ = false;
  bool sharp_ = true;
  bool complete_ = true;      // no picture was still being decoded
  std::int64_t decoded_ = 0;  // pixels of files decoded in this frame
};

}  // namespace vx::qt
