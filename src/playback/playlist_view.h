// The playlist's page, and the mini-player bar that stays when the page is left. Neither is a
// scene: they lie over whichever is on show.
#pragma once

#include <optional>

#include "playback/playlist_record.h"
#include "ui/sheet.h"

namespace vx::playback {

class PlaylistModel;

class PlaylistView {
 public:
  explicit PlaylistView(App& app);

  // Asks for a playlist, slides its page in and plays it.
  void open(PlaylistId id);
  // The same, except that the playlist that sounds just gets its page back.
  void openOrResume(PlaylistId id);
  // Slides the bar away; with `stop` the playlist ends too.
  void bgClose(bool stop);

  Group pl_bgGroup() const { return pl_bgGroup_; }
  // Whether the playlist is meant to sound, also between one playlist and the next.
  bool pl_isActivated() const;

 private:
  enum class Step { previous, next };

  void start(PlaylistPageRecord record);
  void gotoShow();
  void fillPage();
  void buildPage(const Group& group);
  // The next playlist plays behind the bar, with its page built but hidden.
  void bgPlayShow();
  void pageClosed();
  void changeList(Step step);
  void bgShow();
  void retitleBar();

  App& app_;
  PlaylistModel& model_;
  PlaylistPageRecord pl_event_;  // of the playlist that is loaded
  ui::Sheet page_;
  Group pl_bgGroup_;
  Group hiddenPage_;
  Text playlistText_;
  Scope opening_;
  Scope changing_;  // alive while a neighbouring playlist is asked for
};

}  // namespace vx::playback
