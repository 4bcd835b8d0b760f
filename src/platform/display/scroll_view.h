// A window onto content that is larger than itself, with momentum and over-pull. Buttons inside
// keep their taps and still let it scroll.
#pragma once

#include <optional>

#include "platform/display/display.h"

namespace vx {

struct ScrollEvent {
  enum class Phase {
    began,       // a finger starts to drag
    moved,       // the position changed, whatever moved it
    ended,       // the finger lifts
    stopped,     // the content has come to rest
    startLimit,  // the content was pulled, thrown or wheeled past its top or left end
    endLimit,    // the same at its bottom or right end
  };
  Phase phase;
  double position;
};

struct ScrollViewOptions {
  Rect frame;
  Axis axis = Axis::vertical;
  double startPadding = 0;
  double endPadding = 0;
  Color background = kClear;
  std::function<void(const ScrollEvent&)> listener;
};

// A position is the content's offset along the axis: 0 at the start, negative once scrolled,
// positive while pulled past the start.
class ScrollView : public Placeable<ScrollView> {
 public:
  ScrollView() = default;
  ScrollView(const Group& parent, ScrollViewOptions options);

  // The group that scrolls. Its origin is the frame's top-left corner, after the start padding.
  Group content() const;
  void addListener(Lifetime owner, std::function<void(const ScrollEvent&)> listener) const;

  double getContentPosition() const;
  // The position at which the content's far end shows.
  double endPosition() const;
  bool isDragging() const;

  // Goes to a position, also one beyond the limits, and stays there. Time 0 moves at once.
  void scrollToPosition(double position, double time = 0, Action onComplete = {}) const;
  void scrollToStart(double time = 0) const { scrollToPosition(0, time); }
  void scrollToEnd(double time = 0) const { scrollToPosition(endPosition(), time); }
  // Moves the content without disturbing a drag or a throw: keeps the reader's place when rows
  // are added before it.
  void shift(double distance) const;

  // The content reaches as far as its bounds do, unless a length is set here.
  void setContentLength(std::optional<double> length) const;
  void setPadding(double start, double end) const;
  void setIsLocked(bool locked) const;
  // Takes over a touch that another object had.
  void takeFocus(const TouchEvent& event) const;

 private:
  class Scroller;
  Ref<Scroller> scroller_;
};

}  // namespace vx
