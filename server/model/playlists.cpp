#include "server/model/playlists.h"

namespace server {

double Playlist::duration() const {
  double seconds = 0;
  for (const Track& track : tracks) seconds += track.duration;
  return seconds;
}

void createPlaylist(const World& world, const NewPlaylist& playlist) {
  const Id id = world.db.insert(
      "INSERT INTO playlists (title_ja, title_en, language, cover) VALUES (?, ?, ?, ?)",
      playlist.title.ja, playlist.title.en, playlist.language, playlist.cover);
  for (const Id post : playlist.posts) {
    world.db.run("INSERT INTO tracks (playlist_id, post_id) VALUES (?, ?)", id, post);
  }
}

Playlist requirePlaylist(const Call& call, Id id) {
  const auto row = call.db.first("SELECT * FROM playlists WHERE id = ?", id);
  if (!row) throw Failure("playlist not found");
  Playlist playlist{.id = id,
                    .title = row->text("title_" + call.language()),
                    .cover = row->text("cover"),
                    .playCount = row->integer("play_count")};
  for (const Row& track : call.db.query(R"sql(
      SELECT post_id, status, duration, icon
      FROM tracks JOIN posts ON posts.id = post_id JOIN users ON users.id = posts.user_id
      WHERE playlist_id = ? AND users.id NOT IN (SELECT other_id FROM estranged WHERE user_id = ?)
      ORDER BY tracks.id)sql",
                                        id, call.uid())) {
    playlist.tracks.push_back({.mid = track.integer("post_id"),
                               .voice = track.text("status"),
                               .duration = track.real("duration"),
                               .userIcon = track.text("icon")});
  }
  return playlist;
}

std::vector<Playlist> listPlaylists(const Call& call, int count, std::int64_t skipped) {
  std::vector<Playlist> playlists;
  for (const Id id : call.db.integers(
           "SELECT id FROM playlists ORDER BY language = ? DESC, id DESC LIMIT ? OFFSET ?",
           call.language(), count, skipped)) {
    playlists.push_back(requirePlaylist(call, id));
  }
  return playlists;
}

}  // namespace server
