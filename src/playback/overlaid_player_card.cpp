#include "playback/overlaid_player_card.h"

#include <algorithm>
#include <ranges>

#include "playback/simple_sound.h"

namespace vx::playback {

struct OverlaidPlayer::Track {
  Track(OverlaidPlayer& group, TrackId id, AudioTrack source)
      : id(id),
        source(std::move(source)),
        sound(group.app_, group.owner_, [this, &group](auto phase) { group.heard(*this, phase); }),
        simple(group.owner_) {}

  bool isRunning() const { return sound.isRunning() || simplyPlaying; }

  TrackId id;
  AudioTrack source;
  bool started = false;
  Sound sound;
  bool simplyPlaying = false;  // through the simple sound
  Scope simple;                // ends the simple sound's report with the track
};

OverlaidPlayer::OverlaidPlayer(App& app, Lifetime owner) : app_(app), owner_(std::move(owner)) {}

OverlaidPlayer::~OverlaidPlayer() = default;

TrackId OverlaidPlayer::addAudio(AudioTrack source) {
  const TrackId id(++lastId_.value);
  url_ = source.filename.empty() ? source.url : std::string();
  list_.emplace(id, std::make_unique<Track>(*this, id, std::move(source)));
  report(Status::initialized);
  return id;
}

int OverlaidPlayer::downlaoded_count() const {
  return static_cast<int>(std::ranges::count_if(list_, [](const auto& entry) {
    const Sound::State state = entry.second->sound.state();
    return state != Sound::State::empty && state != Sound::State::loading &&
           state != Sound::State::failed;
  }));
}

void OverlaidPlayer::popAudio(TrackId id) {
  auto entry = list_.extract(id);
  if (entry && entry.mapped()->isRunning()) popped_.push_back(std::move(entry.mapped()));
}

void OverlaidPlayer::prepare() {
  for (const auto& [id, track] : list_) load(id, *track);
  update();
}

void OverlaidPlayer::play() {
  if (status_ != Status::prepared && status_ != Status::finished) return;
  for (const auto& track : list_ | std::views::values) {
    if (app_.osAndroid() && !track->source.filename.empty()) {
      playSimply(*track);
    } else {
      track->sound.play();
    }
    running_ |= track->isRunning();
  }
  update();
}

void OverlaidPlayer::stop() {
  if (list_.empty()) return;
  for (const auto& track : list_ | std::views::values) track->sound.stop();
  app_.get<SimpleSound>().stop();
}

void OverlaidPlayer::pause() {
  if (list_.empty()) return;
  for (const auto& track : list_ | std::views::values) track->sound.pause();
  app_.get<SimpleSound>().pause();
}

void OverlaidPlayer::resume() {
  for (const auto& track : list_ | std::views::values) track->sound.resume();
  if (std::ranges::any_of(list_, [](const auto& entry) { return entry.second->simplyPlaying; })) {
    app_.get<SimpleSound>().resume();
  }
}

void OverlaidPlayer::seek(double position) const {
  for (const auto& track : list_ | std::views::values) track->sound.seekTo(position);
}

// A track that is ready or on its way is left as it is.
void OverlaidPlayer::load(TrackId id, Track& track) {
  const Sound::State state = track.sound.state();
  if (state != Sound::State::empty && state != Sound::State::failed) return;
  if (track.source.filename.empty()) return track.sound.download(track.source.url);
  track.sound.open(track.source.filename, track.source.dir);
  dispatchEvent(OverlaidTrackDownloaded{id});
}

// The simple sound plays from the temporary folder, where the takes are kept.
void OverlaidPlayer::playSimply(Track& track) {
  track.simple.renew();
  track.started = track.simplyPlaying = true;
  const bool played =
      app_.get<SimpleSound>().play(track.simple, track.source.filename, [this, &track] {
        track.started = track.simplyPlaying = false;
        changed(track);
      });
  if (!played) {
    track.started = track.simplyPlaying = false;
    dispatchEvent(OverlaidPlayerCardDownload{"cannot play " + track.source.filename});
  }
}

void OverlaidPlayer::heard(Track& track, Sound::Phase phase) {
  track.started = phase == Sound::Phase::started;
  if (phase == Sound::Phase::downloaded) dispatchEvent(OverlaidTrackDownloaded{track.id});
  if (phase == Sound::Phase::erroroccurred) {
    dispatchEvent(OverlaidPlayerCardDownload{track.sound.reason()});
  }
  changed(track);
}

void OverlaidPlayer::changed(Track& track) {
  update();
  // A track that was taken off goes once it has ended.
  if (track.isRunning()) return;
  std::erase_if(popped_, [&](const auto& kept) { return kept.get() == &track; });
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

  if (!any([](const Track& track) { return track.isRunning(); })) {
    running_ = false;
    // A track that was added meanwhile still has to be prepared.
    status_ = pending ? Status::initialized : Status::finished;
    if (hundler_) hundler_(Status::finished);
  } else if (!pending && status_ != Status::started &&
             !any([](const Track& track) { return track.isRunning() && !track.started; })) {
    report(Status::started);
  }
}

void OverlaidPlayer::report(Status status) {
  status_ = status;
  if (hundler_) hundler_(status);
}

}  // namespace vx::playback
