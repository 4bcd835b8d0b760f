// Voices that play one after another: the app's one auto-play queue and the players in it.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>

#include "contracts/app.h"

namespace vx::playback {

// A play ends in `finished` or in `erroroccurred`. `finished` comes without `started` when the play
// was called off during its download.
enum class VoicePhase { started, finished, erroroccurred };

using VoiceListener = std::function<void(VoicePhase)>;
using VoicePlayerId = Id<struct VoicePlayerTag>;

struct VoicePlayerOptions {
  bool notPlayerTable = false;  // a single player, outside the queue
};

// One voice, downloaded at its first play.
class VoicePlayer {
 public:
  enum class Phase { initialized, prepareing, prepared, started, stoped, error };

  virtual ~VoicePlayer() = default;

  virtual VoicePlayerId uniqueId() const = 0;
  virtual Phase getPhase() const = 0;
  // Nothing starts during a recording.
  virtual void play() = 0;
  virtual void stop() = 0;
};

// Whether a recording holds playback back.
bool isRecording(App& app);

// What both voice queues share: their entries, and the rule that one broken voice does not
// silence the rest.
class VoiceQueue {
 public:
  virtual ~VoiceQueue() = default;

  virtual void startPlayerTable() = 0;

 protected:
  // A head whose download ended in an error, or whose playback failed, leaves the queue, and the
  // entry behind it plays. Any other voice's failure moves nothing.
  void passBrokenHead(VoicePlayerId broken);
  // Whether the queue is moving on from head to head.
  virtual bool running() const = 0;
  // The last entry has left.
  virtual void emptied() {}

  std::deque<VoicePlayerId> playerTable_;
};

class Player : public VoiceQueue {
 public:
  explicit Player(App& app);

  // When `owner` ends the voice stops and leaves the queue, which goes on without it.
  Ref<VoicePlayer> newPlayer(Lifetime owner, std::string url, VoiceListener listener,
                             VoicePlayerOptions options = {});

  // Appends a player; no id and one that is gone are skipped, and an id that was never made is a
  // mistake.
  // `autostart` starts the queue if all is silent.
  void addPlayTable(VoicePlayerId uniqueId, bool autostart = false);
  // Starts the queue in a moment, once a voice that was just stopped has reported its finish.
  void tapPlayerBtn();
  void startPlayerTable() override;
  // Stops the head and any single player, and empties the queue.
  void stopPlayerTable();
  void removePlayerTable() { stopPlayerTable(); }
  // Silences every voice, single ones too, and leaves the queue as it is: a running queue then
  // goes on with its next entry.
  void stopAll();

  // Whether a voice plays or waits anywhere.
  bool checkIsRecording() const;

  // True while a cell's voice plays; the cell player writes it.
  bool outsideRecording = false;

 private:
  class Voice;

  void nextPlayer(VoicePlayerId ended);
  void forget(VoicePlayerId uniqueId);
  bool anyVoiceBusy() const;
  bool running() const override { return autoPlaying_; }
  void emptied() override { autoPlaying_ = false; }

  App& app_;
  std::map<VoicePlayerId, std::shared_ptr<Voice>> registry_;
  VoicePlayerId lastId_;
  VoicePlayerId playingId_;  // the queue player that was last asked to play
  bool autoPlaying_ = false;
  Timer pendingStart_;
};

}  // namespace vx::playback
