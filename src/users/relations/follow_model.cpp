#include "users/relations/follow_model.h"

#include <algorithm>

#include "contracts/drawers.h"
#include "core/library.h"
#include "core/session.h"
#include "core/vxnetwork.h"
#include "timeline/timeline.h"

namespace vx::users {

FollowModel::FollowModel(App& app) : app_(app) {
  app.get<core::Session>().logoutActions.add(app.lifetime(), [this] {
    data_.clear();
    follow_geted_ = false;
  });
}

void FollowModel::post(UserId uid, bool follow) {
  mark(uid, follow);
  moveCount(follow);
  send({uid}, follow);
  app_.get<contracts::Drawers>().changeInfo();
}

void FollowModel::allPost(const std::vector<UserId>& uids, bool follow) {
  if (uids.empty()) return;
  for (const UserId uid : uids) mark(uid, follow);
  send(uids, follow);
  follow_geted_ = true;
}

void FollowModel::getFollows() {
  app_.get<core::Vxnetwork>().networkRequest2(
      app_.lifetime(), {.url = "/friendships/following.php",
                        .fields = {{"token", app_.userInfoData.token},
                                   {"uid", app_.userInfoData.id},
                                   {"country", app_.isCountry},
                                   {"language", app_.isLanguage},
                                   {"target_uid", app_.userInfoData.id}},
                        .listener = [this](const core::ServerReply& reply) {
                          for (const Json& row : reply["users"].items()) {
                            if (const auto uid = row["uid"].id<UserId>()) data_.insert(uid);
                          }
                          follow_geted_ = true;
                          if (const Action once = std::exchange(listener, {})) once();
                        }});
}

void FollowModel::follow(UserId uid) {
  if (!follow_geted_) return;
  if (!data_.erase(uid)) data_.insert(uid);
}

namespace {

std::function<void(bool)> ignoringReply(Action endAction) {
  if (!endAction) return {};
  return [endAction = std::move(endAction)](bool) { endAction(); };
}

}  // namespace

void FollowModel::following(UserId target_uid, Action endAction) {
  following(target_uid, ignoringReply(std::move(endAction)));
}

void FollowModel::following(UserId target_uid, std::function<void(bool refused)> endAction) {
  app_.get<timeline::Timeline>().isReload = true;
  send({target_uid}, true, endAction);
}

void FollowModel::unfollow(UserId target_uid, Action endAction) {
  data_.erase(target_uid);
  send({target_uid}, false, ignoringReply(std::move(endAction)));
}

void FollowModel::moveCount(bool followed) {
  if (auto& count = app_.userInfoData.follow) count = std::max(0, *count + (followed ? 1 : -1));
}

void FollowModel::mark(UserId uid, bool follow) {
  if (follow) {
    data_.insert(uid);
  } else {
    data_.erase(uid);
  }
  app_.get<timeline::Timeline>().isReload = true;
}

void FollowModel::send(const std::vector<UserId>& uids, bool follow,
                       const std::function<void(bool refused)>& endAction) {
  std::vector<std::string> ids;
  for (const UserId uid : uids) ids.push_back(uid.text());
  const auto end = [endAction](bool refused) {
    if (endAction) endAction(refused);
  };
  app_.get<core::Vxnetwork>().networkRequest2(
      app_.lifetime(), {.url = follow ? "/friendships/create.php" : "/friendships/destroy.php",
                        .fields = {{"token", app_.userInfoData.token},
                                   {"my_uid", app_.userInfoData.id},
                                   {"country", app_.isCountry},
                                   {"language", app_.isLanguage},
                                   {"uid", core::join(ids, ",")}},
                        .listener = [end](const core::ServerReply& reply) { end(reply.failed()); },
                        .gaveUp = [end] { end(true); }});
  for (const UserId uid : uids) dispatchEvent({uid, follow});
}

}  // namespace vx::users
