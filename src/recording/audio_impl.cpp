#include "recording/audio_impl.h"

#include <filesystem>
#include <iostream>

#include "core/library.h"

namespace vx::recording {
namespace {

constexpr int kDefaultSampleRate = 44100;
constexpr int kMaxSampleRate = 48000;
constexpr std::string_view kFileScheme = "file://";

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

std::string AudioImpl::startRecord(const std::string& path, int sampleRate, int channels) {
  if (app_.audio().isRecording()) {
    core::vxprint(app_, describe(RecordResult::alreadyRecording));
    return describe(RecordResult::alreadyRecording);
  }
  if (sampleRate <= 0) sampleRate = kDefaultSampleRate;
  if (sampleRate > kMaxSampleRate) {
    log("samplingFrequncy should less than 48000.");
    sampleRate = kMaxSampleRate;
  }
  if (channels > 0 && channels != 1) log("channels must be 1.");
  const RecordResult result = app_.audio().startRecord(path, sampleRate);
  if (result != RecordResult::ok) core::vxprint(app_, describe(result));
  return describe(result);
}

std::string AudioImpl::stopRecord() {
  const RecordResult result = app_.audio().stopRecord();
  if (result == RecordResult::notRecording) {
    core::vxprint(app_, describe(result));
  } else {
    app_.runtime().dispatchEvent(RecordingFinishEvent{});
  }
  return describe(result);
}

double AudioImpl::durationOfFile(const std::string& path) const {
  return app_.audio().durationOfFile(path).value_or(0);
}

PlayResult AudioImpl::startPlay(const std::string& path) {
  const std::string id = randomText() + '-' + core::basename(path);
  const auto onEnd = [this, id](bool isSuccess) {
    playbacks_.erase(id);
    app_.runtime().dispatchEvent(PlayingFinishEvent{.playerId = id, .isSuccess = isSuccess});
  };
  const Playback playback = app_.audio().startPlay(scope_, path, {.onEnd = onEnd});
  if (!playback) return {std::string(kAudioNotLoaded)};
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

bool AudioImpl::seekToPlay(const std::string& id, double position) const {
  const Playback playback = find(id);
  playback.seekTo(position);
  return static_cast<bool>(playback);
}

bool AudioImpl::copyFile(const std::string& source, const std::string& destination) const {
  const std::string from =
      source.starts_with(kFileScheme) ? source.substr(kFileScheme.size()) : source;
  std::error_code failed;
  std::filesystem::create_directories(std::filesystem::path(destination).parent_path(), failed);
  std::filesystem::copy_file(from, destination, std::filesystem::copy_options::overwrite_existing,
                             failed);
  return !failed;
}

void AudioImpl::log(std::string_view line) const {
  if (!logSwitch) return;
  const std::string text = "VXAudioAurexImpl: " + std::string(line);
  std::cerr << text << '\n';
  core::vxprint(app_, text);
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
  if (played.result == kAudioNotLoaded) log("startPlay: failed to load");
  return played;
}

double VxaudioAurexImpl::currentTimeOfPlay(const std::string& /*id*/) const {
  log("currentTimeOfPlay is not supported.");
  return -1;
}

}  // namespace vx::recording
