#include "recording/vxaudio.h"

#include <iostream>

#include "core/library.h"

namespace vx::recording {
namespace {

using Phase = AudioPlayerEvent::Phase;

constexpr double kEventDelay = 1;
constexpr int kDownloadRetries = 5;
// The picker names a file by an address that begins so; the rest is its absolute path.
constexpr std::string_view kFileUrl = "file:///";
constexpr std::string_view kFileScheme = "file://";

std::unique_ptr<AudioImpl> chooseImplementation(App& app) {
  const bool native = app.osIos()       ? !app.config.aurexBuild
                      : app.osAndroid() ? !(app.config.isDebug && app.config.aurexBuild)
                                        : false;
  if (native) return std::make_unique<AudioImpl>(app);
  return std::make_unique<VxaudioAurexImpl>(app);
}

}  // namespace

std::string AudioPlayer::play() {
  log("play");
  const PlayResult played = audio_.impl_->startPlay(file_);
  audio_.log("play result=" + played.result + " playerId=" + played.playerId);
  if (played.result != kAudioOk) {
    sendEvent(Phase::erroroccurred, played.result);
    return played.result;
  }
  playerId_ = played.playerId;
  sendEvent(Phase::started);
  audio_.activePlayers_[playerId_] = shared_from_this();
  return played.result;
}

void AudioPlayer::stop() {
  log("stop");
  if (isActive()) audio_.impl_->stopPlay(playerId_);
}

bool AudioPlayer::pause() {
  log("pause");
  return isActive() && audio_.impl_->pausePlay(playerId_);
}

bool AudioPlayer::resume() {
  log("resume");
  return isActive() && audio_.impl_->resumePlay(playerId_);
}

bool AudioPlayer::isPlaying() const {
  log("isPlaying");
  return isActive() && audio_.impl_->isPlaying(playerId_);
}

bool AudioPlayer::seekTo(double position) {
  log("seekTo");
  return isActive() && audio_.impl_->seekToPlay(playerId_, position);
}

double AudioPlayer::duration() const {
  log("duration");
  return audio_.durationOfFile(file_);
}

double AudioPlayer::currentTime() const {
  log("currentTime");
  return isActive() ? audio_.impl_->currentTimeOfPlay(playerId_) : 0;
}

void AudioPlayer::sendEvent(AudioPlayerEvent event) {
  App& app = audio_.app_;
  app.timers().performWithDelay(
      app.lifetime(), kEventDelay,
      [self = shared_from_this(), event = std::move(event)] { self->handler_(event); });
}

void AudioPlayer::sendEvent(Phase phase, std::string reason) {
  sendEvent({phase, shared_from_this(), std::move(reason)});
}

void AudioPlayer::log(std::string_view operation) const {
  if (!audio_.logSwitch) return;
  audio_.log(std::string(operation) + " file=" + file_ + " player={id=" + id_ +
             " playerId=" + playerId_ + "}");
}

Vxaudio::Vxaudio(App& app) : app_(app), impl_(chooseImplementation(app)) {
  app.runtime().addEventListener<PlayingFinishEvent>(
      app.lifetime(), [this](const PlayingFinishEvent& event) { playingFinished(event); });
  app.runtime().addEventListener<RecordingFinishEvent>(
      app.lifetime(), [this](const RecordingFinishEvent&) { log("recording finished"); });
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
  log("download url=" + url + " file=" + name);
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
      // An error status is a failed download too: "downloaded" would promise a sound.
      log("Network error - download failed");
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
  const std::string name = "video/" + randomText() + ".mp4";
  const Files& files = app_.files();
  const auto destination = files.pathForFile(name, Dir::temporary);
  if (!destination) return std::nullopt;
  const bool native = source.find(kFileUrl) == std::string::npos && app_.osAndroid();
  if (native) {
    impl_->copyFile(source, *destination);
  } else {
    // What follows "file://" is the absolute path; a bare path is taken as it stands.
    const bool isUrl = source.starts_with(kFileScheme);
    files.importFile(source.substr(isUrl ? kFileScheme.size() : 0), name, Dir::temporary);
  }
  if (!files.checkDocument(name, Dir::temporary)) return std::nullopt;
  return CopiedMedia{*destination, native};
}

void Vxaudio::playingFinished(const PlayingFinishEvent& event) {
  const auto entry = activePlayers_.extract(event.playerId);
  if (!entry) return;
  AudioPlayer& player = *entry.mapped();
  // A newer playback of the same player keeps its id, so that it can still be stopped.
  if (player.playerId_ == event.playerId) player.playerId_.clear();
  if (event.phase == "finished") {
    player.sendEvent(event.isSuccess ? Phase::finished : Phase::erroroccurred);
  }
  log("playing finished playerId=" + event.playerId +
      " active players=" + std::to_string(activePlayers_.size()));
}

void Vxaudio::log(std::string_view line) const {
  if (logSwitch) std::cerr << "VXAUDIO3: " << line << '\n';
}

}  // namespace vx::recording
