// Small helpers for laying out and handling display objects.
#pragma once

#include "contracts/app.h"

namespace vx::ui {

// A rectangle that swallows all input.
Shape createBlackFilter(const Group& group, Rect frame, Color color = Color::grey(0, 220));

// Scale an object, with its aspect kept, so that it just covers `size` or just fits into it.
void vxscale(Size size, const DisplayObject& object);
void scaleToFit(Size size, const DisplayObject& object);
// Scales an object down, never up, to at most `width`.
void shrinkToWidth(double width, const DisplayObject& object);

// From now on one finger drags the object, whose reference point stays on the screen, and two
// fingers scale it.
void pinchAndMove(App& app, const DisplayObject& object);

// Removes the object when `owner` ends, if it is still there.
void removeWith(Lifetime owner, const DisplayObject& object);

// A white rounded card with a hairline edge.
Shape newCard(const Group& group, Rect frame);

// Fills the object with a named colour: "pointGreen" for the page on show, "pointGray" for the
// others. Any other name leaves it as it is.
void Func(std::string_view name, const Shape& object);

}  // namespace vx::ui
