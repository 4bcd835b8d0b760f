// Whatever covers the page: a group on the overlay layer that moves in and out. Its back entry and
// its holds belong to one lifetime, so every way of closing releases them all.
#pragma once

#include <optional>

#include "contracts/app.h"

namespace vx::ui {

enum class Motion { none, fade, fromRight, fromLeft, fromBottom, fromTop };

inline constexpr Color kDim = Color::grey(0, 140);

struct SheetSetup {
  // The sheet goes at once, without its callbacks, when this ends; and always at logout.
  std::optional<Lifetime> owner;
  Motion motion = Motion::fade;
  double time = 200;
  std::optional<double> closeTime;  // `time` by default
  std::optional<double> distance;   // of a slide; the screen's width or height by default
  Easing easeIn = Easing::outCubic;
  Easing easeOut = Easing::inQuad;
  // A slide that also fades: in over this time as it moves in, and out over it once it has moved
  // out.
  std::optional<double> fadeTime;
  // A still layer over the page, behind the sheet, that takes all input. Without one the page can
  // be touched around the sheet.
  std::optional<Color> filter = kClear;
  Easing filterEasing = Easing::linear;  // of the layer's fade in and out
  bool closeOnFilter = false;
  bool backEntry = true;  // the back key closes it
  bool holdNotices = true;
  bool holdAutoPlay = false;   // also stops the card that is playing
  bool closeOnBanner = false;  // a tap on a notice's banner closes it
  Action onShown;
  Action onClose;   // as it starts to close, whichever way; the holds are released by then
  Action onFaded;   // when it has moved out, just before it goes
  Action onClosed;  // after it has gone
};

// A handle that tests true from the opening until the sheet starts to close, and is harmless after.
class Sheet {
 public:
  Sheet() = default;
  // Starts to move in. Fill group() next, in the screen's coordinates.
  Sheet(App& app, SheetSetup setup);

  explicit operator bool() const { return lifetime().alive(); }
  // Stays until the sheet has moved out, and takes no input on the way.
  Group group() const;
  // Ends as the sheet starts to close.
  Lifetime lifetime() const;

  void close(Action onClosed = {}) const;
  // Closes it without the motion.
  void remove() const;
  void toFront() const;
  // An action that closes it, for a button.
  Action closer() const {
    return [sheet = *this] { sheet.close(); };
  }

 private:
  class State;
  Ref<State> state_;
};

// Whether any sheet is up, from its opening until it starts to close.
bool sheetShown(App& app);

}  // namespace vx::ui
