#include "playback/track_queue.h"

#include <algorithm>
#include <random>

namespace vx::playback {
namespace {

constexpr int kPrefetchLead = 5;  // tracks

// A fresh token up to 999999, never the one before; 0 stands for none.
std::uint32_t drawToken(std::uint32_t before) {
  static std::mt19937 dice{std::random_device{}()};
  std::uniform_int_distribution<std::uint32_t> draw(1, 999999);
  std::uint32_t token = before;
  while (token == before) token = draw(dice);
  return token;
}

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
  hold_ = true;
}

void TrackQueue::finalize() {
  leaveTrack();
  hold_ = true;
  downloadToken_ = 0;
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
  // The stopped track leads on to the one that was sought.
  if (player_) isSeek_ = true;
  hold_ = false;
  setAudio();
}

void TrackQueue::answered(int num, bool received, std::optional<int> sum) {
  if (sum) sum_ = std::max(0, *sum);
  // A track that a seek started is not passed over by a later answer: only the awaited track
  // starts.
  isSeek_ = false;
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
    downloadToken_ = drawToken(downloadToken_);
    play(++nowTrack_);
  } else {
    awaitsTrack_ = true;
    request_(nowTrack_);
  }
  // Played or asked for, the next batch is asked for five tracks before the last one received.
  if (nowTrack_ + kPrefetchLead == lastCom_) {
    request_(nowTrack_);
    isSeek_ = false;
  }
  changed();
}

void TrackQueue::play(int track) {
  const auto entry = list_.find(track);
  if (entry == list_.end()) return;
  leaveTrack();
  current_ = entry->second;
  heldToken_ = downloadToken_;
  sound_.download(current_->url);
  changed();
}

void TrackQueue::handleTrack(Sound::Phase phase) {
  switch (phase) {
    case Sound::Phase::downloaded:
      if (heldToken_ != downloadToken_) return changed();
      player_ = sound_.player();
      hold_ = false;
      if (status_ == Status::play) sound_.play();
      return changed();
    case Sound::Phase::started:
      if (current_) started(*current_);
      return;
    case Sound::Phase::finished:
    case Sound::Phase::erroroccurred:
      // A current download that failed ends the hold as a completed one would; otherwise a
      // first track that cannot be had would stop the playlist for good.
      if (sound_.state() == Sound::State::failed && heldToken_ == downloadToken_) hold_ = false;
      if (hold_) return changed();
      return setAudio();
  }
}

void TrackQueue::leaveTrack() {
  if (current_) left(*current_);
  current_.reset();
  sound_.reset();
}

}  // namespace vx::playback
