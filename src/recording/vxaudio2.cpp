#include "recording/vxaudio2.h"

#include "core/library.h"

namespace vx::recording {
namespace {

using Phase2 = AudioPlayer2Event::Phase;

Phase2 phaseOf(AudioPlayerEvent::Phase phase) {
  switch (phase) {
    case AudioPlayerEvent::Phase::downloaded:
      return Phase2::downloaded;
    case AudioPlayerEvent::Phase::started:
      return Phase2::started;
    case AudioPlayerEvent::Phase::finished:
      return Phase2::finished;
    case AudioPlayerEvent::Phase::erroroccurred:
      return Phase2::erroroccurred;
  }
  return Phase2::erroroccurred;
}

}  // namespace

std::string Vxaudio2::startRecord(const std::string& path, int sampleRate, int channels) {
  return app_.get<Vxaudio>().startRecord(path, sampleRate, channels);
}
std::string Vxaudio2::stopRecord() { return app_.get<Vxaudio>().stopRecord(); }
bool Vxaudio2::isRecording() const { return app_.get<Vxaudio>().isRecording(); }
double Vxaudio2::durationOfFile(const std::string& path) const {
  return app_.get<Vxaudio>().durationOfFile(path);
}

AudioPlayer2Ptr Vxaudio2::newPlayerWithFile(std::string path, Lifetime owner, Audio2Handler handler,
                                            std::string url) {
  const auto player = std::make_shared<AudioPlayer2>(*this, std::move(url));
  player->file_ = std::move(path);
  player->setEventHandler(std::move(owner), std::move(handler));
  // A player that waits for its download is refused by the implementation if played.
  player->player_ = app_.get<Vxaudio>().newPlayerWithFile(
      player->file_, player->owner_, [weak = std::weak_ptr(player)](const AudioPlayerEvent& event) {
        if (const auto self = weak.lock()) self->forward(event);
      });
  return player;
}

void Vxaudio2::preparePlayerWithURL(Lifetime owner, const std::string& url, Audio2Handler handler,
                                    const std::string& fetch) {
  const std::string& source = fetch.empty() ? url : fetch;
  const std::string name = randomText() + '-' + core::basename(source);
  const std::string path = app_.files().pathForFile(name, Dir::temporary).value_or("");
  const auto answer = [this, owner](const Audio2Handler& handler, AudioPlayer2Event event) {
    constexpr double kEventDelay = 1;
    app_.timers().performWithDelay(owner, kEventDelay, [handler, event] {
      if (handler) handler(event);
    });
  };
  if (!checkAudioDownloadStatus) {
    const AudioPlayer2Ptr waiting = newPlayerWithFile(path, owner, handler, source);
    return answer(handler, {Phase2::predownload, waiting, "not download", source});
  }
  // Tried once: an error status is as much a failure as a lost connection.
  app_.network().download(
      app_.lifetime(), source, name, Dir::temporary, [=, this](const NetworkEvent& event) {
        if (!owner) return;
        if (!event.ok()) {
          return answer(handler, {Phase2::erroroccurred, nullptr, "network error", source});
        }
        ++downloads_;
        app_.log().debug("audioDownload count = " + std::to_string(downloads_));
        const AudioPlayer2Ptr player = newPlayerWithFile(path, owner, handler, source);
        answer(handler, {Phase2::downloaded, player, "download ok", source});
      });
}

void AudioPlayer2::setEventHandler(Lifetime owner, Audio2Handler handler) {
  owner_ = owner;
  handlerFn_ = handler;
  handler_.set(std::move(owner), std::move(handler));
}

void AudioPlayer2::forward(const AudioPlayerEvent& event) {
  // An event for a handler that has gone is dropped, as the main door does.
  handler_({phaseOf(event.phase), shared_from_this(), event.reason, event.url});
}

void AudioPlayer2::play() {
  if (player_) player_->play();
}
void AudioPlayer2::stop() {
  if (player_) player_->stop();
}
void AudioPlayer2::pause() {
  if (player_) player_->pause();
}
bool AudioPlayer2::resume() { return player_ && player_->resume(); }
bool AudioPlayer2::isPlaying() const { return player_ && player_->isPlaying(); }
double AudioPlayer2::currentTime() const { return player_ ? player_->currentTime() : 0; }
double AudioPlayer2::duration() const { return audio_.durationOfFile(file_); }

void AudioPlayer2::download() { audio_.preparePlayerWithURL(owner_, file_, handlerFn_, url_); }

}  // namespace vx::recording
