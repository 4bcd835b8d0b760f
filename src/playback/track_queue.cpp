#include "playback/track_queue.h"

#include <algorithm>

namespace vx::playback {
namespace {

constexpr int kPrefetchLead = 5;  // tracks

}  // namespace

TrackQueue::TrackQueue(App& app, Lifetime owner, Request request)
    : app_(app),
      request_(std::move(request)),
      sound_(app, owner, [this](Sound::Phase phase) { handleTrack(phase); }),
      playback_(owner) {}

void TrackQueue::begin() {
  finalize();
  initialize();
  refresh();
}

void TrackQueue::initialize() {
  leaveTrack();
  nowTrack_ = 0;
}

void TrackQueue::finalize() {
  leaveTrack();
  playback_.renew();
  status_ = Status::stop;
  sum_ = 0;
  awaitsTrack_ = false;
  changed();
}

void TrackQueue::refresh() {
  list_.clear();
  sum_ = lastCom_ = nowTrack_ = 0;
  status_ = Status::play;
  // Nothing has played yet, so the first answer starts the playback.
  awaitsTrack_ = true;
  changed();
}

void TrackQueue::setList(const Track& track) { list_[lastCom_ = track.track] = track; }

void TrackQueue::removeList() { list_.clear(); }

void TrackQueue::pause() {
  if (status_ != Status::play) return;
  status_ = Status::pause;
  sound_.pause();
  changed();
}

void TrackQueue::resume() {
  if (status_ != Status::pause) return;
  status_ = Status::play;
  sound_.resume();
  sound_.play();
  changed();
}

void TrackQueue::playFrom(int cursor) {
  if (sum_ == 0) return changed();
  nowTrack_ = std::clamp(cursor, 0, sum_);
  setAudio();
}

void TrackQueue::answered(int num, bool received, std::optional<int> sum) {
  if (sum) sum_ = std::max(0, *sum);
  if (!awaitsTrack_) return changed();

  // The track that is waited for has come, in this answer or an earlier one.
  if (list_.contains(nowTrack_ + 1)) return setAudio();
  if (num != nowTrack_) return changed();  // the answer that is waited for is still to come
  if (!received) return finalize();
  // The server does not have the track, so asking again would never end.
  const auto later = list_.upper_bound(nowTrack_);
  nowTrack_ = later == list_.end() ? sum_ : later->first - 1;
  setAudio();
}

void TrackQueue::setAudio() {
  leaveTrack();
  awaitsTrack_ = false;
  if (nowTrack_ >= sum_) return ended();

  if (list_.contains(nowTrack_ + 1)) {
    play(++nowTrack_);
  } else {
    awaitsTrack_ = true;
    request_(nowTrack_);
  }
  // Played or asked for, the next batch is asked for five tracks before the last one received.
  if (nowTrack_ + kPrefetchLead == lastCom_) request_(nowTrack_);
  changed();
}

void TrackQueue::play(int track) {
  const auto entry = list_.find(track);
  if (entry == list_.end()) return;
  leaveTrack();
  current_ = entry->second;
  sound_.download(current_->url);
  changed();
}

void TrackQueue::handleTrack(Sound::Phase phase) {
  switch (phase) {
    case Sound::Phase::downloaded:
      if (status_ == Status::play) sound_.play();
      return changed();
    case Sound::Phase::started:
      if (current_) started(*current_);
      return;
    case Sound::Phase::finished:
    case Sound::Phase::erroroccurred:
      return setAudio();
  }
}

void TrackQueue::leaveTrack() {
  if (current_) left(*current_);
  current_.reset();
  sound_.reset();
}

}  // namespace vx::playback
