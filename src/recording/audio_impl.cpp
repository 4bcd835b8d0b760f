#include "recording/audio_impl.h"

#include <algorithm>

#include "core/library.h"

namespace vx::recording {
namespace {

constexpr int kMaxSampleRate = 48000;

std::string describe(RecordResult result) {
  switch (result) {
    case RecordResult::ok:
      return std::string(kAudioOk);
    case RecordResult::alreadyRecording:
      return "ERR: On going recording exists";
    case RecordResult::notRecording:
      return "ERR: No on going recording exists";
    case RecordResult::noMicrophone:
      return "ERR: No microphone";
    case RecordResult::writeFailed:
      break;
  }
  return "ERR: The recording could not be written";
}

}  // namespace

std::string AudioImpl::startRecord(const std::string& path, int sampleRate, int /*channels*/) {
  const RecordResult result = app_.audio().startRecord(path, std::min(sampleRate, kMaxSampleRate));
  if (result != RecordResult::ok) core::vxprint(app_, describe(result));
  return describe(result);
}

std::string AudioImpl::stopRecord() {
  const RecordResult result = app_.audio().stopRecord();
  if (result != RecordResult::notRecording) app_.runtime().dispatchEvent(RecordingFinishEvent{});
  return describe(result);
}

double AudioImpl::durationOfFile(const std::string& path) const {
  return app_.audio().durationOfFile(path).value_or(0);
}

PlayResult AudioImpl::startPlay(const std::string& path) {
  const std::string id = randomText() + '-' + core::basename(path);
  const auto onEnd = [this, id](bool isSuccess) {
    playbacks_.erase(id);
    app_.runtime().dispatchEvent(PlayingFinishEvent{id, isSuccess});
  };
  const Playback playback = app_.audio().startPlay(scope_, path, {.onEnd = onEnd});
  if (!playback) return {"ERR: The sound could not be loaded"};
  playbacks_[id] = playback;
  return {std::string(kAudioOk), id};
}

bool AudioImpl::pausePlay(const std::string& id) const {
  const Playback playback = find(id);
  playback.pause();
  return static_cast<bool>(playback);
}

bool AudioImpl::resumePlay(const std::string& id) const {
  const Playback playback = find(id);
  playback.resume();
  return static_cast<bool>(playback);
}

Playback AudioImpl::find(const std::string& id) const {
  const auto found = playbacks_.find(id);
  return found == playbacks_.end() ? Playback() : found->second;
}

PlayResult VxaudioAurexImpl::startPlay(const std::string& path) {
  if (numPlaybacks() >= kChannels) return {"ERR: No free channel"};
  PlayResult played = AudioImpl::startPlay(path);
  for (const Dir dir : {Dir::temporary, Dir::documents, Dir::resource}) {
    if (played.result == kAudioOk) break;
    if (const auto other = app().files().pathForFile(core::basename(path), dir)) {
      played = AudioImpl::startPlay(*other);
    }
  }
  return played;
}

}  // namespace vx::recording
