// The one door through which the app records voice and plays sound files and voice URLs.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "contracts/app.h"
#include "recording/audio_impl.h"

namespace vx::recording {

class AudioPlayer;
class Vxaudio;
using AudioPlayerPtr = std::shared_ptr<AudioPlayer>;

struct AudioPlayerEvent {
  enum class Phase { downloaded, started, finished, erroroccurred };
  Phase phase;
  AudioPlayerPtr player;  // null when a download failed
  // "download ok", "network error", or the implementation's answer to a refused play.
  std::string reason;
  std::string url;  // only in the two events that end a download
};

using AudioHandler = std::function<void(const AudioPlayerEvent&)>;

// Plays one file, any number of times. Its events arrive 1 ms after what caused them, and a
// stopped playback ends with "finished" too. A playback outlives the handler's owner: whoever
// wants silence calls stop().
class AudioPlayer : public std::enable_shared_from_this<AudioPlayer> {
 public:
  // Made by Vxaudio.
  AudioPlayer(Vxaudio& audio, std::string file) : audio_(audio), file_(std::move(file)) {}

  // The implementation's answer: kAudioOk, or what the handler then gets as the reason of
  // "erroroccurred" in place of "started".
  std::string play();
  void stop();
  // These four leave the implementation alone while nothing plays.
  bool pause();
  bool resume();
  bool isPlaying() const;  // false while paused
  // From an accepted play() to the end of that playback, pauses included.
  bool isActive() const { return !playerId_.empty(); }
  // Times are seconds.
  double currentTime() const;
  bool seekTo(double position);
  double duration() const;
  const std::string& file() const { return file_; }
  const std::string& id() const { return id_; }
  const std::string& playerId() const { return playerId_; }

  void setEventHandler(Lifetime owner, AudioHandler handler) {
    handler_.set(std::move(owner), std::move(handler));
  }
  // Hands the event to whichever handler the player holds 1 ms from now.
  void sendEvent(AudioPlayerEvent event);

 private:
  friend class Vxaudio;
  void sendEvent(AudioPlayerEvent::Phase phase, std::string reason = {});
  void log(std::string_view operation) const;

  std::string id_ = randomText();  // names the player in log lines

  Vxaudio& audio_;
  std::string file_;
  std::string playerId_;
  Hook<const AudioPlayerEvent&> handler_;
  Scope scope_;
};

struct CopiedMedia {
  std::string path;
  bool native = false;
};

class Vxaudio {
 public:
  explicit Vxaudio(App& app);
  ~Vxaudio();

  // Paths are absolute. These two answer "OK" or an error text.
  std::string startRecord(const std::string& path, int sampleRate = 44100, int channels = 1);
  std::string stopRecord();
  bool isRecording() const;
  // 0 for a file that cannot be played.
  double durationOfFile(const std::string& path) const;

  AudioPlayerPtr newPlayerWithFile(std::string path, Lifetime owner = {},
                                   AudioHandler handler = {});
  // Downloads the sound. The handler gets "downloaded" with a player that is not playing yet, and
  // then that player's events; or "erroroccurred" without one. Never inside this call.
  // The downloaded file goes with the last pointer to its player.
  void preparePlayerWithURL(Lifetime owner, const std::string& url, AudioHandler handler);
  // Plays one of the app's own sounds ("Audio/pop.mp3") once.
  void playSound(std::string_view name);

  // Copies a picked video into the temporary folder's "video" folder under a new name; nothing
  // when that fails. `native` tells a copy that the implementation made.
  std::optional<CopiedMedia> copyMediaFile(const std::string& source);

  // Set by callers around the playback of voices by address; this door never reads it.
  std::optional<bool> checkAudioDownloadStatus;
  // Writes what the door does to the error stream; off in every build.
  bool logSwitch = false;

 private:
  friend class AudioPlayer;
  void playingFinished(const PlayingFinishEvent& event);
  AudioPlayerPtr newPlayerOwning(const std::string& temporaryName);
  void log(std::string_view line) const;

  App& app_;
  std::unique_ptr<AudioImpl> impl_;
  std::map<std::string, AudioPlayerPtr> activePlayers_;  // by playback id
  std::map<std::string, int> retryCounts_;               // by URL
};

}  // namespace vx::recording
