#include "playback/playlist_model.h"

#include <algorithm>

#include "core/session.h"
#include "core/vxanalysis.h"
#include "core/vxnetwork.h"

namespace vx::playback {
namespace {

constexpr double kStartDelay = 500;
constexpr double kClockTick = 1000;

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
    : app_(app), queue_(app, app.lifetime(), [this](int num) { requestTracks(num); }) {
  app.get<core::Session>().logoutActions.add(app.lifetime(), [this] { pl_idList_.clear(); });
  queue_.changed.set(scope_, [this] { changed(); });
  queue_.ended.set(scope_, [this] { callNextListener(); });
  queue_.started.set(scope_, [this](const Track& track) {
    app_.get<core::Vxlisten>().playStart(track.id);
    clock_ = app_.timers().performWithDelay(
        queue_.requests(), kClockTick, [this] { changed(); }, Timers::kForever);
    if (queue_.status() == Status::pause) clock_.pause();
  });
  queue_.left.set(scope_, [this](const Track& track) {
    app_.get<core::Vxlisten>().isset(track.id, track.duration, "playlist");
    clock_.cancel();
  });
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
  queue_.begin();
  auto& listens = app_.get<core::Vxlisten>();
  listens.playLocation = listens.playType = "playlist";
  app_.timers().performWithDelay(queue_.requests(), kStartDelay, [this] {
    // The first of these counts the play; whichever is answered first starts it.
    requestTracks(0, /*update=*/true);
    requestTracks(0);
  });
}

void PlaylistModel::finalize() {
  pl_list_.clear();
  queue_.finalize();
}

void PlaylistModel::pause() {
  if (pl_status() != Status::play) return;
  app_.get<core::Vxanalysis>().session("playlist_pause");
  clock_.pause();
  queue_.pause();
}

void PlaylistModel::resume() {
  if (pl_status() == Status::stop) return start(pl_id_);
  app_.get<core::Vxanalysis>().session("playlist_resume");
  clock_.resume();
  queue_.resume();
}

void PlaylistModel::seek(double fraction) {
  queue_.playFrom(static_cast<int>(queue_.sum() * std::clamp(fraction, 0.0, 1.0)));
}

double PlaylistModel::progress() const {
  const int sum = queue_.sum();
  return sum == 0 ? 0 : std::min(1.0, static_cast<double>(queue_.nowTrack()) / sum);
}

double PlaylistModel::elapsedSeconds() const {
  const auto track = pl_list_.find(queue_.nowTrack());
  return track == pl_list_.end() ? 0 : track->second.duration_count + queue_.currentTime();
}

void PlaylistModel::requestTracks(int num, bool update) {
  core::Fields fields{{"playlist_id", pl_id_}, {"num", num}};
  if (update) fields.push_back({"update", 1});
  app_.get<core::Vxnetwork>().networkRequest2(
      queue_.requests(),
      {.url = "/playlist/playlist_play.php",
       .fields = core::userFields(app_, fields),
       .listener = [this, num](auto& reply) { requestListener(num, reply["playlist"]); },
       .gaveUp = [this, num] { requestListener(num, {}); }});
}

void PlaylistModel::requestListener(int num, const Json& playlist) {
  std::optional<std::vector<Track>> tracks;
  if (playlist.isObject()) {
    tracks.emplace();
    for (const PlaylistVoiceRecord& voice : PlaylistVoiceRecord::readList(playlist["voice"])) {
      pl_list_[voice.track] = voice;
      tracks->push_back({.track = voice.track,
                         .id = voice.player_id,
                         .url = voice.status,
                         .duration = voice.duration});
    }
  }
  queue_.answered(num, tracks, toInt(playlist["voice_num"].integer()));
}

}  // namespace vx::playback
