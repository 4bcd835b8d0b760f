// The voices of the post cells, of which one plays at a time across the whole app.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "contracts/app.h"

namespace vx::recording {
class AudioPlayer;
struct AudioPlayerEvent;
}  // namespace vx::recording

namespace vx::postcells {

class CellPlayer;
using CellPlayerPtr = std::shared_ptr<CellPlayer>;

struct CellPlayerOptions {
  std::string url;
  Action onLoading;  // just before the downloaded voice is told to play
  Action onStarted;
  // `continue_play` is true when the voice ended by itself or failed, false when it was stopped.
  std::function<void(bool continue_play)> onStopped;
};

// What all the voices share: which one sounds, and which one is about to.
class CellPlayers {
 public:
  explicit CellPlayers(App& app);

  // Starts to download the voice. One that plays carries on when its last pointer goes.
  CellPlayerPtr newPlayer(CellPlayerOptions options);
  // Also calls off a voice that waits for its start.
  void allStop();
  // Whether a voice plays or waits.
  bool playingCheck() const { return !players_.empty() || static_cast<bool>(pendingStart_); }

  // Answers true while a recording runs: no voice may start then. It answers the posting
  // pipeline's recording flag.
  std::function<bool()> recordingChecker;

 private:
  friend class CellPlayer;

  App& app_;
  // Raised by the first start; lowered only by an end that finds another voice on its way, so
  // that a tap on play after that waits for whatever might still report its end.
  bool is_playing_ = false;
  std::vector<CellPlayerPtr> players_;  // started, and their end not yet reported
  Timer pendingStart_;                  // the delayed start, or the next look at a download
};

class CellPlayer : public std::enable_shared_from_this<CellPlayer> {
 public:
  // Made by CellPlayers.
  CellPlayer(CellPlayers& all, CellPlayerOptions options);

  // Starts the voice in place of any other, once it is downloaded. Refused during a recording.
  void play();
  // Plays only when no voice plays or waits: for a post that has just arrived.
  void newCommentPlay();
  void playOfBtn();
  void stopOfBtn();
  // Both stop every cell voice.
  void stop() { all_.allStop(); }
  void allStop() { all_.allStop(); }

  Hook<> endedTutorialAction;  // after every stop report

 private:
  friend class CellPlayers;
  enum class State { idle, playing, stopping };

  // Stops every voice, and starts this one at once or, with `wait`, once they have had the time
  // to report their end.
  void restart(bool wait);
  void start();
  void handle(const recording::AudioPlayerEvent& event);
  void startedAction();
  void stopedAction();
  void failed();

  App& app_;
  CellPlayers& all_;
  CellPlayerOptions options_;
  std::shared_ptr<recording::AudioPlayer> audio_;  // null until downloaded
  State state_ = State::idle;
  bool error_ = false;
  Timer retry_;  // runs while a play waits for the download
  Scope scope_;
};

}  // namespace vx::postcells
