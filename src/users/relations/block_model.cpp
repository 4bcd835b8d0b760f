#include "users/relations/block_model.h"

#include "core/session.h"
#include "core/translations.h"
#include "core/vxnetwork.h"
#include "ui/response_popup.h"

namespace vx::users {

BlockModel::BlockModel(App& app) : app_(app) {
  app.get<core::Session>().logoutActions.add(app.lifetime(), [this] { usersList_.clear(); });
}

void BlockModel::addUsers(const Json& uids) {
  for (const Json& uid : uids.items()) usersList_.insert(uid.id<UserId>());
}

template <class Event>
void BlockModel::send(const char* path, UserId target_uid) {
  app_.get<core::Vxnetwork>().networkRequest2(
      app_.lifetime(), {.url = path,
                        .fields = core::userFields(app_, {{"target_uid", target_uid}}),
                        .listener = [this, target_uid](const core::ServerReply&) {
                          app_.runtime().dispatchEvent(Event{target_uid});
                        }});
}

void BlockModel::block(UserId target_uid, const Action& action) {
  ui::toast(app_, ui::Toast::blocked);
  usersList_.insert(target_uid);
  if (action) action();
  send<BlockFinishEvent>("/block/add_list.php", target_uid);
}

void BlockModel::unblock(UserId target_uid, const Action& action) {
  ui::toast(app_, ui::Toast::unblocked);
  usersList_.erase(target_uid);
  if (action) action();
  send<UnblockFinishEvent>("/block/delete_list.php", target_uid);
}

ui::MenuItem BlockModel::createBlockBtn(UserId target_uid, Action action) {
  if (checkBlocked(target_uid)) {
    return {.str = core::tr(app_, "Unblock"),
            .fontColor = ui::rgbFunction(15),
            .action = [this, target_uid, action] { unblock(target_uid, action); }};
  }
  return {.str = core::tr(app_, "Block"),
          .fontColor = ui::kRed,
          .action = [this, target_uid, action] { block(target_uid, action); }};
}

void BlockModel::getList() {
  app_.get<core::Vxnetwork>().networkRequest2(app_.lifetime(),
                                              {.url = "/block/get_list.php",
                                               .fields = core::userFields(app_),
                                               .listener = [this](const core::ServerReply& reply) {
                                                 for (const Json& row : reply["users"].items()) {
                                                   if (const auto uid = row["uid"].id<UserId>())
                                                     usersList_.insert(uid);
                                                 }
                                               }});
}

}  // namespace vx::users
