#include "timeline/card/scroll_play_controller.h"

#include "contracts/players.h"

namespace vx::timeline {
namespace {

constexpr int kFramesPerTick = 5;
constexpr double kPlayLine = 380;  // below the top of the list's view
constexpr int kTicksToWait = 17;

}  // namespace

void ScrollPlayController::start() {
  if (addRuntime_) return;
  addRuntime_ = app_.timers().onEnterFrame(scope_, [this] { timelineRuntimeListener(); });
}

void ScrollPlayController::stop() {
  addRuntime_.cancel();
  frames_ = 0;
}

void ScrollPlayController::timelineRuntimeListener() {
  if (++frames_ % kFramesPerTick == 0) tick();
}

void ScrollPlayController::tick() {
  // Showing and taking down go on while auto-play is held.
  list_.showCells();
  const bool paused = static_cast<bool>(app_.get<TimelineCommentView>().scrollControllerPause);
  const double contentY = list_.contentY();
  for (TimelineCellEntry& entry : list_.showing()) {
    if (options_.countsFromSecondTick && !entry.isShowing) {
      entry.isShowing = true;
    } else if (!paused) {
      playCell(entry, contentY);
    }
  }
}

// `isPlaying` only records what was done here, so a card that the user or its end has stopped
// stays silent until it has left the line.
void ScrollPlayController::playCell(TimelineCellEntry& entry, double contentY) {
  if (!entry.cell->hasPlayer()) return;
  const double top = entry.y + contentY;
  const bool onLine = top < kPlayLine && top + entry.height > kPlayLine;
  if (entry.isPlaying) {
    if (onLine) return;
    entry.isPlaying = false;
    entry.cell->stop();
    return;
  }
  entry.isPlayCountDown = std::min(entry.isPlayCountDown, kTicksToWait) + 1;
  if (!onLine || entry.isPlayCountDown <= kTicksToWait || !entry.cell->isPrepared()) return;
  entry.isPlaying = true;
  entry.isPlayCountDown = 0;
  app_.get<TimelineCommentView>().stopAllCard();
  entry.cell->play();
  app_.get<contracts::Players>().bgClose(true);
}

}  // namespace vx::timeline
