// The two implementations behind the audio facade. They know playbacks by id, and announce each
// one's end app-wide.
#pragma once

#include <map>
#include <string>

#include "contracts/app.h"
#include "platform/audio/audio.h"

namespace vx::recording {

inline constexpr std::string_view kAudioOk = "OK";

// Follows every playback that started, stopped ones included, and never inside a call.
struct PlayingFinishEvent {
  static constexpr auto name = "vxaudiomulti-native-playing-finish";
  std::string playerId;
  bool isSuccess = true;
};

struct RecordingFinishEvent {
  static constexpr auto name = "vxaudiomulti-native-recording-finish";
};

struct PlayResult {
  std::string result;  // kAudioOk or an error text
  std::string playerId = "-not-created-due-to-error-";
};

// The implementation of the phones.
class AudioImpl {
 public:
  explicit AudioImpl(App& app) : app_(app) {}
  virtual ~AudioImpl() = default;

  // Recordings are mono, whatever `channels` asks for.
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
  void seekToPlay(const std::string& id, double position) const { find(id).seekTo(position); }

 protected:
  App& app() const { return app_; }
  std::size_t numPlaybacks() const { return playbacks_.size(); }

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
  double currentTimeOfPlay(const std::string& /*id*/) const override { return -1; }
};

}  // namespace vx::recording
