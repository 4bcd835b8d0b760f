#include "playback/playlist_model.h"

#include <algorithm>

#include "core/session.h"
#include "core/vxanalysis.h"
#include "core/vxnetwork.h"

namespace vx::playback {
namespace {

constexpr double kStartDelay = 500;
constexpr double kClockTick = 1000;
constexpr double kKnobLeft = 85;     // the knob's x at the first track
constexpr double kTrackWidth = 470;  // the seek bar's length

const char* pathOf(std::string_view view) {
  if (view == "list") return "/playlist/playlist_listview.php";
  if (view == "page") return "/playlist/playlist_view.php";
  return "/playlist/playlist_play.php";
}

}  // namespace

PlaylistModel::PlaylistModel(App& app)
    : app_(app), queue_(app, app.lifetime(), [this](int num) { requestTracks(num); }) {
  app.get<core::Session>().logoutActions.add(app.lifetime(), [this] { pl_idList_.clear(); });
  queue_.changed.set(scope_, [this] { changed(); });
  queue_.ended.set(scope_, [this] { callNextListener(); });
  queue_.started.set(scope_, [this](const Track& track) {
    app_.get<core::Vxlisten>().playStart(track.id);
    seconds_ = 0;
    timers_.push_back(app_.timers().performWithDelay(
        queue_.requests(), kClockTick, [this] { addTimer(); }, Timers::kForever));
    // A track that began during a pause counts its time from the resume.
    if (queue_.status() == Status::pause) pauseTimer();
  });
  queue_.left.set(scope_, [this](const Track& track) {
    app_.get<core::Vxlisten>().isset(track.id, track.duration, "playlist");
    removeTimer();
    // The next track shows where it starts until it sounds and its clock counts on.
    seconds_ = 0;
  });
}

void PlaylistModel::request(RequestOptions options) {
  core::Fields fields{{"playlist_id", options.playlist_id}, {"num", options.num}};
  Action lost;
  if (options.type == "first") pl_pageNum_ = 1;
  if (options.type == "more") {
    const int page = ++pl_pageNum_;
    fields.push_back({"page", page});
    // A page that never came is asked for again next time.
    lost = [this, page] {
      if (pl_pageNum_ == page) --pl_pageNum_;
    };
  }
  fields.push_back({"update", options.update});

  auto listener = std::move(options.listener);
  if (!listener) {
    listener = [this, num = options.num.value_or(0)](const Json& reply) {
      requestListener(num, reply["playlist"]);
    };
  }
  app_.get<core::Vxnetwork>().networkRequest2(
      std::move(options.owner), {.url = pathOf(options.view),
                                 .fields = core::userFields(app_, fields),
                                 .listener =
                                     [listener, lost](const core::ServerReply& reply) {
                                       if (lost && !reply["playlist"].isArray()) lost();
                                       listener(reply.json);
                                     },
                                 .gaveUp =
                                     [listener, lost] {
                                       if (lost) lost();
                                       listener({});
                                     }});
}

void PlaylistModel::requestPage(Lifetime owner, PlaylistId id, PageListener listener) {
  askForPage(std::move(owner), id, /*update=*/false, std::move(listener));
}

void PlaylistModel::askForPage(Lifetime owner, PlaylistId id, bool update, PageListener listener) {
  request({.owner = std::move(owner),
           .playlist_id = id,
           .num = update ? std::optional(0) : std::nullopt,
           .update = update ? std::optional(1) : std::nullopt,
           .view = "page",
           .listener = [listener = std::move(listener)](const Json& reply) {
             listener(PlaylistPageRecord::read(reply));
           }});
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
  pl_id_ = id;
  finalize();
  refresh();
  askForPage(std::move(owner), id, /*update=*/true, std::move(listener));
}

void PlaylistModel::start(PlaylistId id) {
  finalize();
  pl_id_ = id;
  initialize();
  refresh();
  app_.timers().performWithDelay(queue_.requests(), kStartDelay, [this] {
    // The first of these counts the play; whichever is answered first starts it.
    setAudio(true);
    requestTracks(0);
  });
}

void PlaylistModel::initialize() {
  queue_.initialize();
  auto& listens = app_.get<core::Vxlisten>();
  listens.playLocation = listens.playType = "playlist";
}

void PlaylistModel::finalize() {
  removeTimer();
  queue_.finalize();
}

void PlaylistModel::refresh() {
  pl_list_.clear();
  queue_.refresh();
}

void PlaylistModel::pause() {
  if (!pl_player() || pl_status() != Status::play) return;
  app_.get<core::Vxanalysis>().session("playlist_pause");
  pauseTimer();
  queue_.pause();
}

void PlaylistModel::resume() {
  if (pl_status() == Status::stop) return start(pl_id_);
  app_.get<core::Vxanalysis>().session("playlist_resume");
  resumeTimer();
  queue_.resume();
}

void PlaylistModel::setList(const PlaylistVoiceRecord& voice) {
  pl_list_[voice.track] = voice;
  queue_.setList({.track = voice.track,
                  .id = voice.player_id,
                  .url = voice.status,
                  .duration = voice.duration});
}

void PlaylistModel::removeList() {
  pl_list_.clear();
  queue_.removeList();
}

void PlaylistModel::setAudio(bool first) {
  if (first) return requestTracks(0, /*update=*/true);
  queue_.setAudio();
}

void PlaylistModel::setSeek() const {
  if (!pl_controller) return;
  const int sum = queue_.sum();
  const double share = sum == 0 ? 0 : static_cast<double>(queue_.nowTrack()) / sum;
  pl_controller.setX(kKnobLeft + kTrackWidth * share);
}

void PlaylistModel::addTimer() {
  const auto track = pl_list_.find(queue_.nowTrack());
  if (track == pl_list_.end() || pl_status() != Status::play) return removeTimer();
  ++seconds_;
  changed();
  if (seconds_ >= track->second.duration) removeTimer();
}

void PlaylistModel::removeTimer() {
  for (const Timer& timer : timers_) timer.cancel();
  timers_.clear();
}

void PlaylistModel::pauseTimer() const {
  if (!timers_.empty()) timers_.back().pause();
}

void PlaylistModel::resumeTimer() const {
  if (!timers_.empty()) timers_.back().resume();
}

void PlaylistModel::seek(double fraction) {
  queue_.playFrom(static_cast<int>(queue_.sum() * std::clamp(fraction, 0.0, 1.0)));
}

double PlaylistModel::elapsedSeconds() const {
  const auto track = pl_list_.find(queue_.nowTrack());
  return track == pl_list_.end() ? 0 : track->second.duration_count + seconds_;
}

void PlaylistModel::requestTracks(int num, bool update) {
  request({.owner = queue_.requests(),
           .playlist_id = pl_id_,
           .num = num,
           .update = update ? std::optional(1) : std::nullopt});
}

void PlaylistModel::requestListener(int num, const Json& playlist) {
  const bool received = playlist.isObject();
  if (received) {
    for (const PlaylistVoiceRecord& voice : PlaylistVoiceRecord::readList(playlist["voice"])) {
      setList(voice);
    }
  }
  const auto sum = toInt(playlist["voice_num"].integer());
  queue_.answered(num, received, sum);
  if (sum) setSeek();
}

}  // namespace vx::playback
