// Recording, and any number of playbacks at once. Positions and ends follow the timers' clock and
// the speaker only makes them heard, so all works the same without one. Paths are absolute, and
// times are seconds.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/lifetime.h"

namespace vx {

class Microphone;
class Speaker;
class Timers;

struct PlayOptions {
  double volume = 1;
  bool loop = false;
  // Runs once for each playback that started, stopped ones included, and never inside a call.
  std::function<void(bool isSuccess)> onEnd;
};

// A handle that tests true from the start of its playback to the end, pauses included. After
// that it reads as zeros and ignores every call.
class Playback {
 public:
  Playback() = default;
  explicit operator bool() const;

  void stop() const;
  void pause() const;
  void resume() const;
  bool isPlaying() const;  // false while paused
  double currentTime() const;
  double duration() const;
  void seekTo(double position) const;

 private:
  friend class Audio;
  class State;
  std::shared_ptr<State> running() const;

  std::weak_ptr<State> state_;
};

enum class RecordResult { ok, alreadyRecording, notRecording, noMicrophone, writeFailed };

class Audio {
 public:
  static constexpr int kRecordRate = 44100;

  Audio(Timers& timers, Speaker& speaker, Microphone& microphone);
  ~Audio();

  // Plays an m4a, mp3 or wav file, told by its content, until it ends or `owner` does. The handle
  // tests false, and `onEnd` never runs, when the file cannot be played.
  // The app's own sounds are scores (notes.h): where "Audio/pop.mp3" is no file, "Audio/pop.notes"
  // plays in its place.
  Playback startPlay(Lifetime owner, const std::string& path, PlayOptions options = {});
  std::optional<double> durationOfFile(const std::string& path) const;

  // From 0 to 1, over all playbacks.
  double getVolume() const { return volume_; }
  void setVolume(double volume);

  // Records mono AAC. The ".m4a" file appears, complete, when stopRecord() returns.
  RecordResult startRecord(const std::string& path, int sampleRate = kRecordRate);
  RecordResult stopRecord();
  bool isRecording() const { return recording_ != nullptr; }

 private:
  friend class Playback;
  struct Recording;

  Timers& timers_;
  Speaker& speaker_;
  Microphone& microphone_;
  double volume_ = 1;
  std::vector<std::shared_ptr<Playback::State>> playbacks_;
  std::unique_ptr<Recording> recording_;
};

}  // namespace vx
