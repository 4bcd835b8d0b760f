// One visit of a live room: joins the model to the screen, reports the user's presence, and leads
// out when the space ends.
#pragma once

#include "openspace/knock/knock_model.h"
#include "openspace/knock/knock_view.h"
#include "openspace/room/openspace_view.h"
#include "ui/response_popup.h"
#include "ui/sheet.h"

namespace vx::openspace {

// Attached to the group that it draws into, which stays on show while the next scene slides in.
class LiveRoom {
 public:
  LiveRoom(App& app, const Group& group, RoomParams params);

  void enter();
  void leave();

 private:
  void saveBackEntry();
  void tapBack();
  void askToLeave();
  void goBack();
  // Tells the user why, and goes back a moment later.
  void leaveAfter(const ui::ToastOptions& toast);

  void followModel();
  void followBubbles();
  void followKnockSheet();
  void openKnockSheet();
  void reportPresence();
  void factsArrived(const SpaceDataEvent& event);
  void spaceEnded(const SpaceEndEvent& event);
  void clockTicked(const WatchEvent& event);
  void offerToFollow();

  const OpenSpaceRecord& record() const {
    return app_.get<LiveSpaces>().openspaceData[params_.sid];
  }

  App& app_;
  const RoomParams params_;
  OpenspaceModel model_;
  KnockModel knock_;
  KnockView knockView_;  // made with the screen, so that its message lasts as long as the room
  OpenspaceView view_;
  ui::Sheet confirmation_;
  ui::Sheet followPopup_;
  bool entered_ = false;
  bool ending_ = false;
  Scope visit_;
};

}  // namespace vx::openspace
