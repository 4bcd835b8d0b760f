#include "playback/playlist_record.h"

#include <algorithm>

namespace vx::playback {
namespace {

double readAmount(const Json& json) { return std::max(0.0, json.numberOr()); }

}  // namespace

std::vector<PlaylistRecord> PlaylistRecord::readList(const Json& json) {
  std::vector<PlaylistRecord> playlists;
  for (const Json& item : json.items()) {
    PlaylistRecord playlist{.playlist_id = item["playlist_id"].id<PlaylistId>(),
                            .title = item["title"].text(),
                            .bgi = item["bgi"].textOr(),
                            .duration_num = readAmount(item["duration_num"]),
                            .duration_text = item["duration_num"].textOr(),
                            .link = item["link"].textOr(),
                            .play_count = toInt(readAmount(item["play_count"]))};
    for (const Json& user : item["users"].items()) {
      playlist.users.push_back(user["userimage"].textOr());
    }
    if (playlist.playlist_id) playlists.push_back(std::move(playlist));
  }
  return playlists;
}

std::vector<PlaylistVoiceRecord> PlaylistVoiceRecord::readList(const Json& json) {
  std::vector<PlaylistVoiceRecord> voices;
  for (const Json& item : json.items()) {
    if (item["track"].intOr() < 1) continue;
    voices.push_back({.track = item["track"].intOr(),
                      .player_id = item["player_id"].id<PostId>(),
                      .status = item["status"].textOr(),
                      .duration = readAmount(item["duration"]),
                      .duration_count = readAmount(item["duration_count"])});
  }
  return voices;
}

std::optional<PlaylistPageRecord> PlaylistPageRecord::read(const Json& reply) {
  const auto playlists = PlaylistRecord::readList(reply["playlist"]);
  if (playlists.empty()) return std::nullopt;
  PlaylistPageRecord page{playlists.front()};
  for (const Json& item : reply["affiliates"].items()) {
    page.affiliates.push_back({.id = item["id"].textOr(),
                               .name = item["name"].textOr(),
                               .image_url = item["image_url"].textOr(),
                               .click_num = item["click_num"].intOr()});
  }
  return page;
}

}  // namespace vx::playback
