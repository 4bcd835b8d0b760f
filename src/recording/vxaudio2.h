// A second version of the audio door, which nothing loads: its downloads can wait until the
// caller allows them, and are tried once. Recording, playback and the ends of playbacks are the
// main door's own, which it passes through.
#pragma once

#include "recording/vxaudio.h"

namespace vx::recording {

class AudioPlayer2;
using AudioPlayer2Ptr = std::shared_ptr<AudioPlayer2>;

struct AudioPlayer2Event {
  // `predownload`: a player that waits for its download(), which has not been allowed yet.
  enum class Phase { predownload, downloaded, started, finished, erroroccurred };
  Phase phase;
  AudioPlayer2Ptr player;  // null when a download failed
  std::string reason;
  std::string url;
};

using Audio2Handler = std::function<void(const AudioPlayer2Event&)>;

class Vxaudio2 {
 public:
  explicit Vxaudio2(App& app) : app_(app) {}

  // Whether preparePlayerWithURL downloads at once; false at first.
  bool checkAudioDownloadStatus = false;
  int downloadCount() const { return downloads_; }

  std::string startRecord(const std::string& path, int sampleRate = 44100, int channels = 1);
  std::string stopRecord();
  bool isRecording() const;
  double durationOfFile(const std::string& path) const;

  // `url` is where the sound comes from, for a player that is still to download it.
  AudioPlayer2Ptr newPlayerWithFile(std::string path, Lifetime owner, Audio2Handler handler,
                                    std::string url = {});
  // Fetches `fetch` when given, else `url`. Never answers inside this call.
  void preparePlayerWithURL(Lifetime owner, const std::string& url, Audio2Handler handler,
                            const std::string& fetch = {});

 private:
  friend class AudioPlayer2;

  App& app_;
  int downloads_ = 0;
};

// A player of the second door. A player that waits for its download plays nothing.
class AudioPlayer2 : public std::enable_shared_from_this<AudioPlayer2> {
 public:
  AudioPlayer2(Vxaudio2& audio, std::string url) : audio_(audio), url_(std::move(url)) {}

  void play();
  void stop();
  void pause();
  bool resume();
  bool isPlaying() const;
  double currentTime() const;
  double duration() const;
  // Fetches the sound for a new player, with the setting as it stands now.
  void download();

  void setEventHandler(Lifetime owner, Audio2Handler handler);

 private:
  friend class Vxaudio2;
  void forward(const AudioPlayerEvent& event);

  Vxaudio2& audio_;
  const std::string url_;
  std::string file_;
  AudioPlayerPtr player_;  // of the main door, once there is a file
  Lifetime owner_;
  Audio2Handler handlerFn_;
  Hook<const AudioPlayer2Event&> handler_;
};

}  // namespace vx::recording
