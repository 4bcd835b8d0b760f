#include "groupspace/closespace_model.h"

#include "core/scene_library.h"
#include "core/session.h"
#include "openspace/openspace_cache.h"
#include "ui/response_popup.h"

namespace vx::groupspace {

ClosespaceModel::ClosespaceModel(App& app) : app_(app) {
  app.get<core::Session>().logoutActions.add(app.lifetime(), [this] {
    data.clear();
    notificationData.clear();
  });
}

GroupSpaceRecord* ClosespaceModel::find(SpaceId sid) {
  const auto found = data.find(sid);
  return found == data.end() ? nullptr : &found->second;
}

GroupSpaceRecord* ClosespaceModel::getSpaceInfo(SpaceId sid) {
  GroupSpaceRecord* record = find(sid);
  if (!record) requestInfo(app_.lifetime(), sid);
  return record;
}

void ClosespaceModel::requestInfo(Lifetime owner, SpaceId sid,
                                  std::function<void(InfoOutcome)> onDone) {
  const auto done = [onDone = std::move(onDone)](InfoOutcome outcome) {
    if (onDone) onDone(outcome);
  };
  const auto listener = [this, sid, done](const core::ServerReply& reply) {
    // A refusal has no `sid`, `type` or title, and must not take the place of what is cached.
    const auto record = GroupSpaceRecord::read(reply.json);
    if (!record || record->sid != sid) return done(InfoOutcome::refused);
    data[sid] = *record;
    done(InfoOutcome::received);
  };
  send(std::move(owner), sid,
       {.url = "/closespace/get_info.php", .listener = listener, .gaveUp = [done] {
          done(InfoOutcome::unanswered);
        }});
}

void ClosespaceModel::leaveSpace(Lifetime owner, SpaceId sid,
                                 std::function<void(const LeaveOutcome&)> onDone) {
  const auto done = [onDone = std::move(onDone)](const LeaveOutcome& outcome) {
    if (onDone) onDone(outcome);
  };
  using Result = LeaveOutcome::Result;
  const auto listener = [done](const core::ServerReply& reply) {
    if (reply.failed()) return done({Result::refused, reply.reason()});
    done({Result::left});
  };
  send(std::move(owner), sid,
       {.url = "/closespace/leave.php", .listener = listener, .gaveUp = [done] {
          done({Result::unanswered});
        }});
}

void ClosespaceModel::setNotification(SpaceId sid) {
  const bool on = !checkNotification(sid);
  if (on) ui::toast(app_, ui::Toast::notificationsOn);
  notificationData[sid] = on;
  const auto listener = [this, sid, on](const core::ServerReply& reply) {
    if (reply.succeeded()) notificationData[sid] = on;
  };
  send(app_.lifetime(), sid,
       {.url = on ? "/closespace/push_setting.php" : "/closespace/push_destroy.php",
        .listener = listener});
}

bool ClosespaceModel::checkNotification(SpaceId sid) const {
  const auto found = notificationData.find(sid);
  return found != notificationData.end() && found->second;
}

void ClosespaceModel::getNotification() {
  // The marks belong to the user who asked: an answer that comes after a logout is dropped.
  app_.get<core::Vxnetwork>().networkRequest2(
      app_.get<core::Session>().lifetime(),
      {.url = "/closespace/noticed_spaces.php",
       .fields = core::userFields(app_),
       .listener = [this](const core::ServerReply& reply) {
         for (const SpaceId sid : openspace::spaceIdsIn(reply["spaces"])) {
           notificationData[sid] = true;
         }
       }});
}

void ClosespaceModel::send(Lifetime owner, SpaceId sid, core::Request request) const {
  request.fields = core::userFields(app_, {{"sid", sid}});
  app_.get<core::Vxnetwork>().networkRequest2(std::move(owner), std::move(request));
}

void enterGroup(App& app, const GroupSpaceRecord& record, Effect effect, double time) {
  app.get<ClosespaceModel>().data[record.sid] = record;
  enterGroup(app, record.sid, effect, time);
}

void enterGroup(App& app, SpaceId sid, Effect effect, double time) {
  app.G.closespace_id = sid;
  app.get<core::SceneLibrary>().gotoScene(kGroupScene, {}, effect, time);
}

}  // namespace vx::groupspace
