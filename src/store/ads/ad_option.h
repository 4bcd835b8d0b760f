// Where a caller wants a slot: each value that it leaves out is the slot's own.
#pragma once

#include <optional>

#include "platform/display/display.h"

namespace vx::store {

struct AdOption {
  std::optional<double> x;
  std::optional<double> y;
  std::optional<double> width;
  std::optional<double> height;
  Group group;

  static AdOption of(std::optional<Rect> frame, const Group& group = {}) {
    if (!frame) return {.group = group};
    return {frame->x, frame->y, frame->width, frame->height, group};
  }
  // The frame with each value given put over `usual`'s.
  Rect over(Rect usual) const {
    return {x.value_or(usual.x), y.value_or(usual.y), width.value_or(usual.width),
            height.value_or(usual.height)};
  }
  bool complete() const { return x && y && width && height; }
};

}  // namespace vx::store
