// A second queue of voices beside the app's auto-play queue. It has no single players and never
// starts by itself: its button starts it from the head, and it plays on until one entry is left.
// A voice that cannot be had or played leaves it, as in the first queue.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "playback/player.h"

namespace vx::playback {

// A voice of the second queue.
class CommentVoice : public VoicePlayer {
 public:
  // True once its download has succeeded.
  virtual bool downloaded() const = 0;
  // Whether it sounds now, before its first start too.
  virtual bool isPlaying() const = 0;
};

class PlayerSetComment : public VoiceQueue {
 public:
  explicit PlayerSetComment(App& app);

  // When `owner` ends the voice stops and leaves the queue.
  Ref<CommentVoice> newPlayer(Lifetime owner, std::string url, VoiceListener listener);

  void addPlayTable(VoicePlayerId uniqueId);
  // Starts the queue from its head. Once any voice has been downloaded or asked for, every queued
  // voice is stopped first and the head starts a moment later, when their ends have come in.
  void tapPlaylayBtn();
  void startPlayerTable() override;
  // Stops every queued voice.
  void allStop();
  // True once a start was tried, until one is held back by a recording; nothing before that.
  std::optional<bool> playingCheck() const;

  // Follows the starts and ends of the queue's voices.
  bool is_playing = false;
  // Runs whenever one of them starts.
  Hook<> startAction;

 private:
  class Voice;

  void nextPlayer();
  void forget(VoicePlayerId uniqueId);
  // Only a head that was asked to play can fail, so a failure always moves the queue on.
  bool running() const override { return true; }

  App& app_;
  std::map<VoicePlayerId, std::shared_ptr<Voice>> registry_;
  VoicePlayerId lastId_;
  VoicePlayerId playingId_;  // the voice that was last started
  bool downloadAsked_ = false;
  bool holdsFinishes_ = false;  // while a restart waits
  std::optional<bool> started_;
  Timer restart_;
};

}  // namespace vx::playback
