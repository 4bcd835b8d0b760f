#include "platform/audio/audio.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/aac_writer.h"
#include "platform/audio/devices.h"
#include "platform/audio/sound_reader.h"
#include "platform/files.h"
#include "platform/timers.h"

namespace vx {
namespace {

constexpr int kHighestRecordRate = 48000;
constexpr double kEncodeEvery = 50;  // ms

}  // namespace

class Playback::State {
 public:
  State(Audio& audio, Lifetime owner, std::shared_ptr<SoundReader> sound, PlayOptions options)
      : audio_(audio),
        owner_(owner),
        sound_(std::move(sound)),
        options_(std::move(options)),
        scope_(std::move(owner)) {
    scope_.lifetime().onEnd([this] { release(); });
  }

  bool isOver() const { return !scope_.alive(); }
  bool isPlaying() const { return since_.has_value(); }
  double duration() const { return sound_->duration(); }

  double position() const {
    const double position = from_ + (since_ ? (audio_.timers_.now() - *since_) / 1000 : 0);
    return options_.loop ? std::fmod(position, duration()) : std::clamp(position, 0.0, duration());
  }

  void playFrom(double position) {
    from_ = position;
    since_ = audio_.timers_.now();
    audio_.speaker_.play({sound_, from_, options_.volume * audio_.volume_, options_.loop});
    end_.cancel();
    if (options_.loop) return;
    end_ = audio_.timers_.performWithDelay(scope_, (duration() - from_) * 1000, [this] {
      // The speaker lags a little behind the clock, and is left to finish.
      since_.reset();
      stop();
    });
  }

  void pause() {
    from_ = position();
    end_.cancel();
    if (std::exchange(since_, std::nullopt)) audio_.speaker_.stop(*sound_);
  }

  void seekTo(double position) {
    from_ = position > 0 ? std::min(position, duration()) : 0;
    if (isPlaying()) playFrom(from_);
  }

  void stop() {
    if (options_.onEnd) audio_.timers_.post(owner_, [onEnd = options_.onEnd] { onEnd(true); });
    scope_.end();
  }

 private:
  void release() {
    pause();
    sound_.reset();
    options_.onEnd = nullptr;
  }

  Audio& audio_;
  Lifetime owner_;
  std::shared_ptr<SoundReader> sound_;
  PlayOptions options_;
  double from_ = 0;
  std::optional<double> since_;  // when it was at `from_`; nothing while paused
  Timer end_;
  Scope scope_;
};

std::shared_ptr<Playback::State> Playback::running() const {
  const auto state = state_.lock();
  return state && !state->isOver() ? state : nullptr;
}

Playback::operator bool() const { return running() != nullptr; }

void Playback::stop() const {
  if (const auto state = running()) state->stop();
}

void Playback::pause() const {
  if (const auto state = running()) state->pause();
}

void Playback::resume() const {
  if (const auto state = running(); state && !state->isPlaying())
    state->playFrom(state->position());
}

bool Playback::isPlaying() const { return running() && running()->isPlaying(); }
double Playback::currentTime() const { return running() ? running()->position() : 0; }
double Playback::duration() const { return running() ? running()->duration() : 0; }

void Playback::seekTo(double position) const {
  if (const auto state = running()) state->seekTo(position);
}

struct Audio::Recording {
  Recording(std::string path, int microphoneRate, int fileRate)
      : path(std::move(path)), writer(microphoneRate, fileRate) {}

  std::string path;
  AacWriter writer;
  Scope scope;
};

Audio::Audio(Timers& timers, Speaker& speaker, Microphone& microphone)
    : timers_(timers), speaker_(speaker), microphone_(microphone) {}

Audio::~Audio() {
  if (recording_) microphone_.close();
}

Playback Audio::startPlay(Lifetime owner, const std::string& path, PlayOptions options) {
  std::erase_if(playbacks_, [](const auto& state) { return state->isOver(); });
  auto sound = owner ? SoundReader::open(path) : nullptr;
  if (!sound) return {};
  const auto state = std::make_shared<Playback::State>(*this, std::move(owner), std::move(sound),
                                                       std::move(options));
  playbacks_.push_back(state);
  state->playFrom(0);
  Playback playback;
  playback.state_ = state;
  return playback;
}

std::optional<double> Audio::durationOfFile(const std::string& path) const {
  const auto sound = SoundReader::open(path);
  return sound ? std::optional(sound->duration()) : std::nullopt;
}

void Audio::setVolume(double volume) {
  volume_ = std::clamp(volume, 0.0, 1.0);
  for (const auto& state : playbacks_) {
    if (state->isPlaying()) state->playFrom(state->position());
  }
}

RecordResult Audio::startRecord(const std::string& path, int sampleRate) {
  if (recording_) return RecordResult::alreadyRecording;
  const auto microphoneRate = microphone_.open();
  if (!microphoneRate) return RecordResult::noMicrophone;
  recording_ =
      std::make_unique<Recording>(path, *microphoneRate, std::min(sampleRate, kHighestRecordRate));
  timers_.performWithDelay(
      recording_->scope, kEncodeEvery, [this] { recording_->writer.write(microphone_.read()); },
      Timers::kForever);
  return RecordResult::ok;
}

RecordResult Audio::stopRecord() {
  const auto recording = std::move(recording_);
  if (!recording) return RecordResult::notRecording;
  recording->writer.write(microphone_.close());
  const auto bytes = recording->writer.finish();
  return bytes && writeFile(recording->path, *bytes) ? RecordResult::ok : RecordResult::writeFailed;
}

}  // namespace vx
