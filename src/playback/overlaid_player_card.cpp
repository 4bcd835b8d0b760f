#include "playback/overlaid_player_card.h"

#include <algorithm>
#include <ranges>

#include "playback/sound.h"

namespace vx::playback {

struct OverlaidPlayer::Track {
  Track(OverlaidPlayer& group, AudioTrack source)
      : source(std::move(source)), sound(group.app_, group.owner_, [this, &group](auto phase) {
          started = phase == Sound::Phase::started;
          group.update();
        }) {}

  AudioTrack source;
  bool started = false;
  Sound sound;
};

OverlaidPlayer::OverlaidPlayer(App& app, Lifetime owner) : app_(app), owner_(std::move(owner)) {}

OverlaidPlayer::~OverlaidPlayer() = default;

TrackId OverlaidPlayer::addAudio(AudioTrack source) {
  const TrackId id(++lastId_.value);
  list_.emplace(id, std::make_unique<Track>(*this, std::move(source)));
  report(Status::initialized);
  return id;
}

void OverlaidPlayer::popAudio(TrackId id) {
  if (list_.erase(id) > 0) update();
}

void OverlaidPlayer::prepare() {
  for (const auto& track : list_ | std::views::values) load(*track);
  update();
}

void OverlaidPlayer::play() {
  if (status_ != Status::prepared && status_ != Status::finished) return;
  for (const auto& track : list_ | std::views::values) {
    track->sound.play();
    running_ |= track->sound.isRunning();
  }
}

void OverlaidPlayer::stop() {
  for (const auto& track : list_ | std::views::values) track->sound.stop();
}

void OverlaidPlayer::pause() {
  for (const auto& track : list_ | std::views::values) track->sound.pause();
}

void OverlaidPlayer::resume() {
  for (const auto& track : list_ | std::views::values) track->sound.resume();
}

// A track that is ready or on its way is left as it is.
void OverlaidPlayer::load(Track& track) {
  const Sound::State state = track.sound.state();
  if (state != Sound::State::empty && state != Sound::State::failed) return;
  if (track.source.filename.empty()) {
    track.sound.download(track.source.url);
  } else {
    track.sound.open(track.source.filename, track.source.dir);
  }
}

// The group's state is read off its tracks, so none can be counted twice or waited for in vain.
void OverlaidPlayer::update() {
  const auto any = [this](auto test) {
    return std::ranges::any_of(list_, [&](const auto& entry) { return test(*entry.second); });
  };
  const bool pending = any([](const Track& track) {
    const Sound::State state = track.sound.state();
    return state == Sound::State::empty || state == Sound::State::loading;
  });
  if (status_ == Status::initialized && !pending) status_ = Status::prepared;
  if (!running_) return;

  if (!any([](const Track& track) { return track.sound.isRunning(); })) {
    running_ = false;
    // A track that was added meanwhile still has to be prepared.
    status_ = pending ? Status::initialized : Status::finished;
    if (hundler_) hundler_(Status::finished);
  } else if (!pending && status_ != Status::started &&
             !any([](const Track& track) { return track.sound.isRunning() && !track.started; })) {
    report(Status::started);
  }
}

void OverlaidPlayer::report(Status status) {
  status_ = status;
  if (hundler_) hundler_(status);
}

}  // namespace vx::playback
