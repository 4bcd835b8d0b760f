// The two implementations behind the audio facade. They know playbacks by id, and announce each
// one's end app-wide.
#pragma once

#include <map>
#include <string>

#include "contracts/app.h"
#include "platform/audio/audio.h"

namespace vx::recording {

inline constexpr std::string_view kAudioOk = "OK";
// What startPlay answers for a file that cannot be loaded: the number -1.
inline constexpr std::string_view kAudioNotLoaded = "-1";

// Follows every playback that started, stopped ones included, and never inside a call. Its
// phase is "finished" for every end, and isSuccess tells how it went.
struct PlayingFinishEvent {
  static constexpr auto name = "vxaudiomulti-native-playing-finish";
  std::string playerId;
  std::string phase = "finished";
  bool isSuccess = true;
};

struct RecordingFinishEvent {
  static constexpr auto name = "vxaudiomulti-native-recording-finish";
};

struct PlayResult {
  std::string result;  // kAudioOk, kAudioNotLoaded or an error text
  std::string playerId = "-not-created-due-to-error-";
};

// The implementation of the phones.
class AudioImpl {
 public:
  explicit AudioImpl(App& app) : app_(app) {}
  virtual ~AudioImpl() = default;

  // Recordings are mono at 48000 Hz at most, whatever is asked; 0 asks for 44100 Hz.
  std::string startRecord(const std::string& path, int sampleRate, int channels);
  std::string stopRecord();
  bool isRecording() const { return app_.audio().isRecording(); }
  double durationOfFile(const std::string& path) const;

  virtual PlayResult startPlay(const std::string& path);
  void stopPlay(const std::string& id) const { find(id).stop(); }
  bool isPlaying(const std::string& id) const { return find(id).isPlaying(); }
  bool pausePlay(const std::string& id) const;
  bool resumePlay(const std::string& id) const;
  virtual double currentTimeOfPlay(const std::string& id) const { return find(id).currentTime(); }
  bool seekToPlay(const std::string& id, double position) const;
  // Copies a picked video, given by path or file address, to an absolute path; false when
  // nothing was copied.
  bool copyFile(const std::string& source, const std::string& destination) const;

  // Writes what the implementation does to the error stream and the debug log; off in every
  // build.
  bool logSwitch = false;

 protected:
  App& app() const { return app_; }
  std::size_t numPlaybacks() const { return playbacks_.size(); }
  void log(std::string_view line) const;

 private:
  Playback find(const std::string& id) const;

  App& app_;
  std::map<std::string, Playback> playbacks_;
  Scope scope_;
};

// The implementation of the simulator: it has a fixed number of channels, also looks for a sound
// by its bare name, and cannot tell a playback's position.
class VxaudioAurexImpl : public AudioImpl {
 public:
  static constexpr std::size_t kChannels = 32;

  using AudioImpl::AudioImpl;

  PlayResult startPlay(const std::string& path) override;
  double currentTimeOfPlay(const std::string& id) const override;
};

}  // namespace vx::recording
