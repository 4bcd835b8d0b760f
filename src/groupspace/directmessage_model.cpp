#include "groupspace/directmessage_model.h"

#include "account/tutorial.h"
#include "contracts/users.h"
#include "core/translations.h"
#include "core/vxanalysis.h"
#include "groupspace/closespace_model.h"
#include "ui/loading.h"
#include "ui/response_popup.h"

namespace vx::groupspace {
namespace {

using Result = CreateMessageEvent::Result;

CreateMessageEvent readOutcome(UserId target_uid, const core::ServerReply& reply) {
  const auto sid = reply["sid"].id<SpaceId>();
  if (reply.succeeded() && sid) return {target_uid, Result::success, sid};
  return {target_uid, reply.reason() == "without follow" ? Result::withoutFollow : Result::failure};
}

void explainMutualFollow(App& app) {
  ui::responsePopup(app, {.type = ui::Toast::threeLines,
                          .text = core::tr(app, "MessageNeedsFollow_2"),
                          .tText = core::tr(app, "MessageNeedsFollow_1"),
                          .bText = core::tr(app, "MessageNeedsFollow_3"),
                          .size = 33});
}

}  // namespace

void DirectmessageModel::createMessage(UserId target_uid) {
  auto& users = app_.get<contracts::Users>();
  if (users.checkBlocked(target_uid)) users.unblock(target_uid);

  const auto listener = [this, target_uid](const core::ServerReply& reply) {
    app_.runtime().dispatchEvent(readOutcome(target_uid, reply));
  };
  const auto gaveUp = [this, target_uid] {
    app_.runtime().dispatchEvent(CreateMessageEvent{target_uid});
  };
  app_.get<core::Vxnetwork>().networkRequest2(app_.lifetime(),
                                              {.url = "/message/send.php",
                                               .fields = {{"token", app_.userInfoData.token},
                                                          {"uid", app_.userInfoData.id},
                                                          {"country", app_.isCountry},
                                                          {"language", app_.isLanguage},
                                                          {"target_uid", target_uid}},
                                               .listener = listener,
                                               .gaveUp = gaveUp});
  auto& analysis = app_.get<core::Vxanalysis>();
  analysis.session("DM_switch");
  analysis.event({.name = "I002", .status1 = target_uid, .status2 = app_.deviceID});
}

void startDirectMessage(App& app, Lifetime owner, UserId target_uid, Action onEnter) {
  const Group box = ui::loadingModal(app, {.darken = true, .name = "message", .owner = owner});
  const auto finished = [=, &app](const CreateMessageEvent& event) {
    if (event.target_uid != target_uid) return;
    box.removeSelf();
    if (event.result == Result::withoutFollow) explainMutualFollow(app);
    if (event.result != Result::success) return;
    if (onEnter) onEnter();
    enterGroup(app, event.sid, Effect::slideLeft);
    app.get<account::Tutorial>().message();
  };
  app.runtime().addEventListener<CreateMessageEvent>(box.lifetime(), finished);
  app.get<DirectmessageModel>().createMessage(target_uid);
}

}  // namespace vx::groupspace
