// The yardstick for a scene's frame: the same picture as the display tree shows, taken apart once
// into pictures scaled to the pixels they cover, and then painted straight with QPainter, with
// neither the tree nor the app's logic.
#pragma once

#include <QImage>
#include <QTransform>
#include <memory>
#include <optional>
#include <vector>

namespace vx {
class Node;
}

namespace vx::bench {

class PaintedByHand {
 public:
  // Takes apart what `root` shows now on a screen of `screen` pixels, one pixel to a unit.
  PaintedByHand(const Node& root, QSize screen);

  // Paints the parts over `target`, back to front.
  void paint(QImage& target) const;
  int parts() const { return static_cast<int>(parts_.size()); }
  // Of them, those that are turned or flipped.
  int turned() const;

 private:
  struct Part {
    QImage image;  // empty for a plain fill
    QTransform place;
    bool upright = true;  // then `at` is where the image goes, pixel for pixel
    QPoint at;
    QRect fill;
    QColor color;
    double alpha = 1;
    std::optional<QRect> clip;
  };

  struct Walk;
  void takeApart(Walk& walk, const Node& node, const QTransform& outer, double alpha,
                 std::optional<QRect> clip);

  std::vector<Part> parts_;
};

}  // namespace vx::bench
