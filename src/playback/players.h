// This folder as the earlier ones see it.
#pragma once

#include "contracts/players.h"
#include "playback/player.h"
#include "playback/playlist_view.h"

namespace vx::playback {

class Players : public contracts::Players {
 public:
  explicit Players(App& app) : playlist_(app.get<PlaylistView>()), queue_(app.get<Player>()) {}

  Group pl_bgGroup() override { return playlist_.pl_bgGroup(); }
  bool pl_isActivated() override { return playlist_.pl_isActivated(); }
  void openPlaylist(PlaylistId id) override { playlist_.open(id); }
  void bgClose(bool stop) override { playlist_.bgClose(stop); }
  bool checkIsRecording() override { return queue_.checkIsRecording(); }
  void stopPlayerTable() override { queue_.stopPlayerTable(); }

 private:
  PlaylistView& playlist_;
  Player& queue_;
};

}  // namespace vx::playback
