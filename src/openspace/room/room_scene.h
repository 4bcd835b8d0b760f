// The scene of the live room, and the way into it.
#pragma once

#include <string>

#include "contracts/app.h"
#include "openspace/open_space_record.h"

namespace vx::openspace {

class LiveRoom;
class OpenspacePostList;

struct RoomParams {
  static constexpr int kTimed = 3;  // the `permission` of a space made by matching
  static constexpr int kDefaultLimitTime = 900;

  SpaceId sid;
  int permission = 0;
  int limit_time = kDefaultLimitTime;  // seconds
  std::string create_date;             // when the time began to run
  bool pastSpace = false;

  bool isTimed() const { return permission == kTimed; }
  static RoomParams read(const Json& params);
  Json toJson() const;
};

void enterRoom(App& app, const RoomParams& params, Effect effect = Effect::fromRight,
               double time = sceneTimer[0]);

class RoomScene : public Scene {
 public:
  static constexpr auto kName = "Controller.openspace";

  explicit RoomScene(App& app) : app_(app) {}

  void createScene(const Json& params) override;
  void willEnterScene(const Json& params) override;
  void enterScene(const Json& params) override;
  void exitScene() override;
  void didExitScene() override { view().removeChildren(); }

 private:
  void showPage() const;
  void showPastSpace();
  OpenSpaceRecord* cachedRecord(SpaceId sid) const;

  App& app_;
  RoomParams params_;
  Ref<LiveRoom> room_;
  // Made for an ended space only for the post cells' hooks, which it takes over while it lasts.
  Ref<OpenspacePostList> pastList_;
};

}  // namespace vx::openspace
