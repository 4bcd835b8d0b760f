// This folder as the earlier ones see it.
#pragma once

#include "contracts/players.h"
#include "playback/player.h"
#include "playback/playlist_view.h"
#include "playback/video_uploader_view.h"

namespace vx::playback {

class Players : public contracts::Players {
 public:
  explicit Players(App& app)
      : app_(app), playlist_(app.get<PlaylistView>()), queue_(app.get<Player>()) {}

  Group pl_bgGroup() override { return playlist_.pl_bgGroup(); }
  bool pl_isActivated() override { return playlist_.pl_isActivated(); }
  void openPlaylist(PlaylistId id) override { playlist_.open(id); }
  void bgClose(bool stop) override { playlist_.bgClose(stop); }
  bool checkIsRecording() override { return queue_.checkIsRecording(); }
  void stopPlayerTable() override { queue_.stopPlayerTable(); }
  Group newVideoUploaderView(const std::string& path, const std::string& thumbnail,
                             std::function<void(contracts::VideoPreviewChoice)> chosen) override {
    const Group group = app_.stage().newGroup().named("video_uploader_view");
    group.attach<VideoUploaderView>(app_, group, path, thumbnail, std::move(chosen));
    return group;
  }

 private:
  App& app_;
  PlaylistView& playlist_;
  Player& queue_;
};

}  // namespace vx::playback
