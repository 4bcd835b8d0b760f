#include "timeline/card/scroll_play_controller.h"

#include "contracts/players.h"

namespace vx::timeline {
namespace {

constexpr double kTickTime = 5 * Timers::kFrameTime;
constexpr double kPlayLine = 380;  // below the top of the list's view
constexpr int kTicksToWait = 17;

}  // namespace

void ScrollPlayController::start() {
  if (frames_) return;
  frames_ = app_.timers().performWithDelay(
      scope_, kTickTime, [this] { tick(); }, Timers::kForever);
}

void ScrollPlayController::stop() { frames_.cancel(); }

void ScrollPlayController::tick() {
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
