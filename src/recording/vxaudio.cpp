#include "recording/vxaudio.h"

#include "core/library.h"
#include "recording/audio_impl.h"

namespace vx::recording {
namespace {

using Phase = AudioPlayerEvent::Phase;

constexpr double kEventDelay = 1;
constexpr int kDownloadRetries = 5;
constexpr std::string_view kFileScheme = "file://";

std::unique_ptr<AudioImpl> chooseImplementation(App& app) {
  const bool native = app.osIos()       ? !app.config.aurexBuild
                      : app.osAndroid() ? !(app.config.isDebug && app.config.aurexBuild)
                                        : false;
  if (native) return std::make_unique<AudioImpl>(app);
  return std::make_unique<VxaudioAurexImpl>(app);
}

}  // namespace

bool AudioPlayer::play() {
  const PlayResult played = audio_.impl_->startPlay(file_);
  if (played.result != kAudioOk) {
    sendEvent(Phase::erroroccurred, played.result);
    return false;
  }
  playerId_ = played.playerId;
  audio_.activePlayers_[playerId_] = shared_from_this();
  sendEvent(Phase::started);
  return true;
}

void AudioPlayer::stop() { audio_.impl_->stopPlay(playerId_); }
bool AudioPlayer::pause() { return audio_.impl_->pausePlay(playerId_); }
bool AudioPlayer::resume() { return audio_.impl_->resumePlay(playerId_); }
bool AudioPlayer::isPlaying() const { return audio_.impl_->isPlaying(playerId_); }
void AudioPlayer::seekTo(double position) { audio_.impl_->seekToPlay(playerId_, position); }
double AudioPlayer::duration() const { return audio_.durationOfFile(file_); }

double AudioPlayer::currentTime() const {
  return isActive() ? audio_.impl_->currentTimeOfPlay(playerId_) : 0;
}

void AudioPlayer::sendEvent(Phase phase, std::string reason) {
  App& app = audio_.app_;
  const AudioPlayerEvent event{phase, shared_from_this(), std::move(reason)};
  app.timers().performWithDelay(app.lifetime(), kEventDelay,
                                [event] { event.player->handler_(event); });
}

Vxaudio::Vxaudio(App& app) : app_(app), impl_(chooseImplementation(app)) {
  app.runtime().addEventListener<PlayingFinishEvent>(
      app.lifetime(), [this](const PlayingFinishEvent& event) { playingFinished(event); });
}

Vxaudio::~Vxaudio() = default;

std::string Vxaudio::startRecord(const std::string& path, int sampleRate, int channels) {
  return impl_->startRecord(path, sampleRate, channels);
}

std::string Vxaudio::stopRecord() { return impl_->stopRecord(); }
bool Vxaudio::isRecording() const { return impl_->isRecording(); }
double Vxaudio::durationOfFile(const std::string& path) const {
  return impl_->durationOfFile(path);
}

AudioPlayerPtr Vxaudio::newPlayerWithFile(std::string path, Lifetime owner, AudioHandler handler) {
  const auto player = std::make_shared<AudioPlayer>(*this, std::move(path));
  player->setEventHandler(std::move(owner), std::move(handler));
  return player;
}

// Every card downloads its own copy of a voice, so the copies must not stay for the whole run.
AudioPlayerPtr Vxaudio::newPlayerOwning(const std::string& temporaryName) {
  const Files& files = app_.files();
  const AudioPlayerPtr player =
      newPlayerWithFile(files.pathForFile(temporaryName, Dir::temporary).value_or(""));
  player->scope_.lifetime().onEnd(
      [&files, temporaryName] { files.deleteDocument(temporaryName, Dir::temporary); });
  return player;
}

void Vxaudio::preparePlayerWithURL(Lifetime owner, const std::string& url, AudioHandler handler) {
  const std::string name = randomText() + '-' + core::basename(url);
  const auto ended = [=, this](const NetworkEvent& event) {
    if (event.ok()) {
      const AudioPlayerPtr player = newPlayerOwning(name);
      player->setEventHandler(owner, handler);
      player->handler_({Phase::downloaded, player, "download ok", url});
    } else if (!owner) {
      return;
    } else if (event.isError() && retryCounts_[url]++ < kDownloadRetries) {
      preparePlayerWithURL(owner, url, handler);
    } else {
      retryCounts_.erase(url);
      if (handler) handler({Phase::erroroccurred, nullptr, "network error", url});
    }
  };
  app_.network().download(app_.lifetime(), url, name, Dir::temporary, ended);
}

void Vxaudio::playSound(std::string_view name) {
  if (const auto path = app_.files().pathForFile(name, Dir::resource)) impl_->startPlay(*path);
}

std::optional<CopiedMedia> Vxaudio::copyMediaFile(const std::string& source) {
  const bool isUrl = source.starts_with(kFileScheme);
  const std::string name = "video/" + randomText() + ".mp4";
  const Files& files = app_.files();
  if (!files.importFile(source.substr(isUrl ? kFileScheme.size() : 0), name, Dir::temporary)) {
    return std::nullopt;
  }
  return CopiedMedia{files.pathForFile(name, Dir::temporary).value_or(""),
                     !isUrl && app_.osAndroid()};
}

void Vxaudio::playingFinished(const PlayingFinishEvent& event) {
  const auto entry = activePlayers_.extract(event.playerId);
  if (!entry) return;
  AudioPlayer& player = *entry.mapped();
  if (player.playerId_ == event.playerId) player.playerId_.clear();
  player.sendEvent(event.isSuccess ? Phase::finished : Phase::erroroccurred);
}

}  // namespace vx::recording
