// What the app knows of the user's groups, until logout, and the operations on a whole group.
#pragma once

#include <map>

#include "contracts/app.h"
#include "core/vxnetwork.h"
#include "groupspace/group_space_record.h"

namespace vx::groupspace {

// How a request for a group's record ended.
enum class InfoOutcome { received, refused, unanswered };

// How giving up a membership ended; `refused` comes with the server's reason.
struct LeaveOutcome {
  enum class Result { left, refused, unanswered };
  Result result = Result::unanswered;
  std::string reason;

  bool left() const { return result == Result::left; }
};

class ClosespaceModel {
 public:
  explicit ClosespaceModel(App& app);

  // Null for a group that is not cached.
  GroupSpaceRecord* find(SpaceId sid);
  // The same, but a missing record is asked for.
  GroupSpaceRecord* getSpaceInfo(SpaceId sid);
  // Asks for the record and caches it. `onDone` runs in any case.
  void requestInfo(Lifetime owner, SpaceId sid, std::function<void(InfoOutcome)> onDone = {});

  // Gives up the membership. `onDone` runs once, at the reply or when the request was given up.
  void leaveSpace(Lifetime owner, SpaceId sid,
                  std::function<void(const LeaveOutcome&)> onDone = {});

  // Turns the group's push notifications on, or off if they are on.
  void setNotification(SpaceId sid);
  bool checkNotification(SpaceId sid) const;
  // Marks on every group of which the server sends the user's notifications.
  void getNotification();

  std::map<SpaceId, GroupSpaceRecord> data;
  std::map<SpaceId, bool> notificationData;

 private:
  void send(Lifetime owner, SpaceId sid, core::Request request) const;

  App& app_;
};

// The way into a group. The first form caches the record, so that the room can be drawn at once.
inline constexpr auto kGroupScene = "closeSpaceTweet";
void enterGroup(App& app, const GroupSpaceRecord& record, Effect effect = Effect::fromRight,
                double time = sceneTimer[0]);
void enterGroup(App& app, SpaceId sid, Effect effect = Effect::fromRight,
                double time = sceneTimer[0]);

}  // namespace vx::groupspace
