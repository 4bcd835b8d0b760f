#include "playback/playlist_model.h"

#include <algorithm>

#include "core/session.h"
#include "core/vxanalysis.h"
#include "core/vxnetwork.h"

namespace vx::playback {
namespace {

constexpr double kStartDelay = 500;
constexpr double kClockTick = 1000;
constexpr int kPrefetchLead = 5;  // tracks

void askForPage(App& app, Lifetime owner, const core::Fields& fields,
                const PlaylistModel::PageListener& listener) {
  app.get<core::Vxnetwork>().networkRequest2(
      std::move(owner),
      {.url = "/playlist/playlist_view.php",
       .fields = core::userFields(app, fields),
       .listener =
           [=](const core::ServerReply& reply) { listener(PlaylistPageRecord::read(reply.json)); },
       .gaveUp = [=] { listener(std::nullopt); }});
}

}  // namespace

PlaylistModel::PlaylistModel(App& app)
    : app_(app),
      sound_(app, app.lifetime(), [this](Sound::Phase phase) { handleTrack(phase); }),
      playback_(app.lifetime()) {
  app.get<core::Session>().logoutActions.add(app.lifetime(), [this] { pl_idList_.clear(); });
}

void PlaylistModel::requestPage(Lifetime owner, PlaylistId id, PageListener listener) {
  askForPage(app_, std::move(owner), {{"playlist_id", id}}, listener);
}

void PlaylistModel::createListTable(const std::vector<PlaylistRecord>& playlists) {
  for (const PlaylistRecord& playlist : playlists) {
    const PlaylistId id = playlist.playlist_id;
    if (std::ranges::find(pl_idList_, id) == pl_idList_.end()) pl_idList_.push_back(id);
  }
}

void PlaylistModel::nextList(Lifetime owner, PageListener listener) {
  auto next = std::ranges::find(pl_idList_, pl_id_);
  if (next == pl_idList_.end() || ++next == pl_idList_.end()) next = pl_idList_.begin();
  changeList(std::move(owner), pl_idList_.empty() ? pl_id_ : *next, std::move(listener));
}

void PlaylistModel::prevList(Lifetime owner, PageListener listener) {
  auto own = std::ranges::find(pl_idList_, pl_id_);
  if (own == pl_idList_.begin()) own = pl_idList_.end();
  changeList(std::move(owner), pl_idList_.empty() ? pl_id_ : *--own, std::move(listener));
}

void PlaylistModel::changeList(Lifetime owner, PlaylistId id, PageListener listener) {
  finalize();
  askForPage(app_, std::move(owner), {{"playlist_id", id}, {"num", 0}, {"update", 1}}, listener);
}

void PlaylistModel::start(PlaylistId id) {
  finalize();
  pl_id_ = id;
  pl_status_ = Status::play;
  awaitsTrack_ = true;
  auto& listens = app_.get<core::Vxlisten>();
  listens.playLocation = listens.playType = "playlist";
  app_.timers().performWithDelay(playback_, kStartDelay, [this] {
    // The first of these counts the play; whichever is answered first starts it.
    requestTracks(0, /*update=*/true);
    requestTracks(0);
  });
  changed();
}

void PlaylistModel::finalize() {
  leaveTrack();
  playback_.renew();
  pl_status_ = Status::stop;
  pl_list_.clear();
  pl_sum_ = nowTrack_ = lastCom_ = 0;
  awaitsTrack_ = false;
  changed();
}

void PlaylistModel::pause() {
  if (pl_status_ != Status::play) return;
  app_.get<core::Vxanalysis>().session("playlist_pause");
  pl_status_ = Status::pause;
  sound_.pause();
  clock_.pause();
  changed();
}

void PlaylistModel::resume() {
  if (pl_status_ == Status::stop) return start(pl_id_);
  app_.get<core::Vxanalysis>().session("playlist_resume");
  pl_status_ = Status::play;
  sound_.resume();
  sound_.play();  // for a track that arrived during the pause
  clock_.resume();
  changed();
}

void PlaylistModel::seek(double fraction) {
  if (pl_sum_ == 0) return changed();
  nowTrack_ = static_cast<int>(pl_sum_ * std::clamp(fraction, 0.0, 1.0));
  setAudio();
}

double PlaylistModel::progress() const {
  return pl_sum_ == 0 ? 0 : std::min(1.0, static_cast<double>(nowTrack_) / pl_sum_);
}

double PlaylistModel::elapsedSeconds() const {
  const auto track = pl_list_.find(nowTrack_);
  return track == pl_list_.end() ? 0 : track->second.duration_count + sound_.currentTime();
}

void PlaylistModel::requestTracks(int num, bool update) {
  core::Fields fields{{"playlist_id", pl_id_}, {"num", num}};
  if (update) fields.push_back({"update", 1});
  app_.get<core::Vxnetwork>().networkRequest2(
      playback_, {.url = "/playlist/playlist_play.php",
                  .fields = core::userFields(app_, fields),
                  .listener = [this, num](auto& reply) { requestListener(num, reply["playlist"]); },
                  .gaveUp = [this, num] { requestListener(num, {}); }});
}

void PlaylistModel::requestListener(int num, const Json& playlist) {
  pl_sum_ = std::max(0, playlist["voice_num"].intOr(pl_sum_));
  for (const PlaylistVoiceRecord& voice : PlaylistVoiceRecord::readList(playlist["voice"])) {
    pl_list_[lastCom_ = voice.track] = voice;
  }
  if (!awaitsTrack_) return changed();

  if (pl_list_.contains(nowTrack_ + 1)) return setAudio();
  if (num != nowTrack_) return changed();  // the answer that is waited for is still to come
  if (!playlist.isObject()) return finalize();
  // The server does not have the track, so asking again would never end.
  const auto later = pl_list_.upper_bound(nowTrack_);
  nowTrack_ = later == pl_list_.end() ? pl_sum_ : later->first - 1;
  setAudio();
}

void PlaylistModel::setAudio() {
  leaveTrack();
  awaitsTrack_ = false;
  if (nowTrack_ >= pl_sum_) return callNextListener();

  if (const auto next = pl_list_.find(nowTrack_ + 1); next != pl_list_.end()) {
    ++nowTrack_;
    current_ = next->second;
    sound_.download(current_->status);
    if (nowTrack_ + kPrefetchLead == lastCom_) requestTracks(nowTrack_);
  } else {
    awaitsTrack_ = true;
    requestTracks(nowTrack_);
  }
  changed();
}

void PlaylistModel::handleTrack(Sound::Phase phase) {
  switch (phase) {
    case Sound::Phase::downloaded:
      if (pl_status_ == Status::play) sound_.play();
      return changed();
    case Sound::Phase::started:
      app_.get<core::Vxlisten>().playStart(current_->player_id);
      clock_ = app_.timers().performWithDelay(
          playback_, kClockTick, [this] { changed(); }, Timers::kForever);
      if (pl_status_ == Status::pause) clock_.pause();
      return;
    case Sound::Phase::finished:
    case Sound::Phase::erroroccurred:
      return setAudio();
  }
}

void PlaylistModel::leaveTrack() {
  if (current_) {
    app_.get<core::Vxlisten>().isset(current_->player_id, current_->duration, "playlist");
  }
  current_.reset();
  clock_.cancel();
  sound_.reset();
}

}  // namespace vx::playback
