// The list of playlists, a playlist's page, and its tracks in batches.
#include "server/model/playlists.h"

#include <algorithm>
#include <cmath>

#include "server/endpoints/groups.h"
#include "server/model/notices.h"

namespace server {
namespace {

constexpr int kPageSize = 20;
constexpr std::int64_t kLastPage = 1'000'000;
// The app asks for more when five tracks are left, so a batch must be longer than that.
constexpr int kBatchSize = 10;

Json playlistJson(const Call& call, const Playlist& playlist) {
  Json users = Json::array();
  for (const Track& track : playlist.tracks) {
    const Json user = {{"userimage", call.url(track.userIcon)}};
    if (std::find(users.begin(), users.end(), user) == users.end()) users.push_back(user);
  }
  return {{"playlist_id", playlist.id},          {"title", playlist.title},
          {"bgi", call.url(playlist.cover)},     {"duration_num", std::lround(playlist.duration())},
          {"track_num", playlist.tracks.size()}, {"link", deepLink("playlist", playlist.id)},
          {"play_count", playlist.playCount},    {"users", users}};
}

Json list(Call& call) {
  const auto page = call.optionalInteger("page").value_or(1);
  if (page < 1 || page > kLastPage) throw Failure("invalid page");
  Json playlists = Json::array();
  for (const Playlist& playlist : listPlaylists(call, kPageSize, (page - 1) * kPageSize)) {
    playlists.push_back(playlistJson(call, playlist));
  }
  return {{"playlist", playlists}};
}

Json view(Call& call) {
  const Playlist playlist = requirePlaylist(call, call.integer("playlist_id"));
  return {{"playlist", Json::array({playlistJson(call, playlist)})}, {"affiliates", Json::array()}};
}

Json play(Call& call) {
  const Playlist playlist = requirePlaylist(call, call.integer("playlist_id"));
  const auto played = call.optionalInteger("num").value_or(0);
  if (call.flag("update")) {
    call.db.run("UPDATE playlists SET play_count = play_count + 1 WHERE id = ?", playlist.id);
  }
  Json batch = Json::array();
  int number = 0;
  double elapsed = 0;
  for (const Track& track : playlist.tracks) {
    if (++number > played && batch.size() < kBatchSize) {
      batch.push_back({{"track", number},
                       {"player_id", track.mid},
                       {"status", call.url(track.voice)},
                       {"duration", track.duration},
                       {"duration_count", std::lround(elapsed)}});
    }
    elapsed += track.duration;
  }
  return {{"playlist", {{"voice", batch}, {"voice_num", playlist.tracks.size()}}}};
}

}  // namespace

void addPlaylists(Api& api) {
  api.post("/playlist/playlist_listview.php", list);
  api.post("/playlist/playlist_view.php", view);
  api.post("/playlist/playlist_play.php", play);
}

}  // namespace server
