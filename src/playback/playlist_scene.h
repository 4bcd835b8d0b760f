// "Controller.playlist": the list of playlists, with pull-to-refresh and more at the bottom.
#pragma once

#include <map>

#include "contracts/app.h"
#include "platform/display/scroll_view.h"
#include "playback/playlist_record.h"
#include "ui/table_view.h"

namespace vx::playback {

class PlaylistScene : public Scene {
 public:
  static constexpr auto kName = "Controller.playlist";

  explicit PlaylistScene(App& app) : app_(app) {}

  void willEnterScene(const Json& params) override;
  void enterScene(const Json& params) override;
  void exitScene() override;

  void scrollToTop() const { list_.scrollToStart(100); }
  // A loading box over the list, below its top, that lets touches through.
  void loading();

  // The row of each playlist on show; of a playlist listed twice, the newer row.
  const std::map<PlaylistId, Group>& cells() const { return cells_; }
  // Runs when the list was moved sideways, after it has been put back.
  Hook<> focusSwipeFilter;

 private:
  void create();
  void appendRows(const std::vector<PlaylistRecord>& playlists);
  // Newly made playlists leave the list as it is.
  void updateResponsePlaylist(const std::vector<PlaylistRecord>& /*playlists*/) const {}
  void endLoading() const;
  void scrolled(const ScrollEvent& event);

  App& app_;
  Group page_;
  Rect body_;
  ScrollView list_;
  Group rows_;
  Group loading_;
  ui::PullArrow pullArrow_;
  std::map<PlaylistId, Group> cells_;
};

}  // namespace vx::playback
