// The older room of an open space: its posts as a column of cells, brought up to date by polling,
// beside the users present, with the space's background and music.
#pragma once

#include "openspace/older/older_room_view.h"
#include "openspace/post_list/openspace_post_list.h"
#include "openspace/room_music.h"

namespace vx::openspace {

// The room is built anew for each visit, since the next one may be to another space.
class OlderRoom : public Scene {
 public:
  static constexpr auto kName = "tweet";

  explicit OlderRoom(App& app) : app_(app) {}

  void willEnterScene(const Json& params) override;
  void enterScene(const Json& params) override;
  void exitScene() override;
  void didExitScene() override { room_.removeSelf(); }

 private:
  void showPage() const;
  void showFromCache();
  void requestInfo();
  void infoArrived(const OpenSpaceRecord& record, const std::vector<RejectedUser>& rejected);
  void leaveDeleted();
  void applyPostingRule(const OpenSpaceRecord& record);
  void startList();
  void setHooks();
  void setDataText() const;

  void toggleNotification() const;
  void share() const;
  void openDetail() const;
  void playAll();
  void toggleMusic();
  void startMusic(const std::string& bgm);

  App& app_;
  SpaceId sid_;
  Group room_;
  Group overlay_;  // the detail panel's and the limit veil's layer, on top of everything
  Ref<OlderRoomView> view_;
  Ref<OsRightArea> presence_;
  Ref<OpenspacePostList> list_;  // from the entry on
  Ref<RoomMusic> music_;
  bool postingClosed_ = false;
  bool leaving_ = false;
  // The music switch, which keeps its state while the scene stays loaded.
  bool bgmSiwtch_ = true;
};

}  // namespace vx::openspace
