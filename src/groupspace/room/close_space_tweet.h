// The scene of one group or direct message: the group that `closespace_id` names as it opens.
#pragma once

#include "contracts/app.h"
#include "core/back_library.h"
#include "groupspace/closespace_model.h"
#include "groupspace/room/group_post_list.h"
#include "groupspace/room/group_view.h"
#include "openspace/room_music.h"

namespace vx::groupspace {

// The room is built anew for each visit, since the next one may be to another group.
class CloseSpaceTweet : public Scene {
 public:
  explicit CloseSpaceTweet(App& app) : app_(app) {}

  void willEnterScene(const Json& params) override;
  void enterScene(const Json& params) override;
  void exitScene() override;
  void didExitScene() override { room_.removeSelf(); }

 private:
  void showPage() const;
  void infoArrived(InfoOutcome outcome);
  void setDataText() const;
  void startList();
  void setRecordingHooks();

  void toggleNotification() const;
  void invite() const;
  void openDetail();
  void openMembers() const;
  void restart() const;
  void closePanels() const;

  App& app_;
  SpaceId sid_;
  Group room_;
  Ref<GroupView> groupView_;
  Ref<GroupPostList> list_;  // from the entry on
  Ref<openspace::RoomMusic> music_;
  core::BackEntry back_;  // leaves the room
  Json entry_;            // the room's entry in the history
};

}  // namespace vx::groupspace
