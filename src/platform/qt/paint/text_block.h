// A text, measured and broken into lines. Its measures are the same at every scale.
#pragma once

#include <QCache>
#include <QFont>

#include "platform/qt/paint/drawable.h"

class QPainter;

namespace vx::qt {

QFont appFont(int pixelSize, bool bold = false);

// It keeps no glyphs: long lists hold thousands of texts, and the few on screen are cached as
// pixels.
class TextBlock : public TextLayout, public Drawable {
 public:
  static constexpr double kLineHeight = 1.25;  // times the font size

  explicit TextBlock(const TextOptions& options);

  Size size() const override { return size_; }
  std::uint64_t id() const override { return id_; }
  Raster rasterize(QSize pixels, double scale, QRgb color) const override;
  // Draws with the top left corner at the painter's origin.
  void draw(QPainter& painter, const QColor& color) const;

 private:
  TextOptions options_;
  Size size_;
  std::uint64_t id_;
};

// Remembers the texts measured last, as names, counts and labels come up again and again.
class TextBlocks {
 public:
  std::shared_ptr<const TextBlock> get(const TextOptions& options);

 private:
  static constexpr qsizetype kBudget = 1 << 20;
  QCache<std::uint64_t, std::shared_ptr<const TextBlock>> recent_{kBudget};
};

}  // namespace vx::qt
