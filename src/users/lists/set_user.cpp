#include "users/lists/set_user.h"

#include <algorithm>

#include "core/translations.h"
#include "core/vxanalysis.h"
#include "ui/btn.h"
#include "ui/empty_state.h"
#include "ui/loading.h"
#include "users/relations/follow_model.h"
#include "users/relations/follow_toggle.h"
#include "users/user_scene.h"

namespace vx::users {
namespace {

constexpr Rect kAllFollowFrame{W / 2 - 175, 20, 350, 70};

const char* pathOf(SetUser::Type type) {
  if (type == SetUser::Type::recommend) return "/friendships/recommend.php";
  return type == SetUser::Type::twitter ? "/friendships/get_twitter_friends.php"
                                        : "/friendships/get_facebook_friends.php";
}

}  // namespace

SetUser::SetUser(App& app, const Group& group, Options options)
    : app_(app), group_(group), options_(std::move(options)) {
  app.get<FollowModel>().addEventListener(group.lifetime(), [this](const FollowEvent& event) {
    followAction(event.uid, event.following);
  });
  const auto firstCall = options_.firstEdit ? std::optional(1) : std::nullopt;
  app.get<core::Vxnetwork>().networkRequest2(
      group.lifetime(), {.url = pathOf(options_.type),
                         .fields = listFields(app, {{"first_call", firstCall}}),
                         .listener = [this](const core::ServerReply& reply) { show(reply); },
                         .gaveUp = [this] { show({}); }});
}

void SetUser::show(const core::ServerReply& reply) {
  ui::removeLoadingModal(app_);
  const bool recommends = options_.type == Type::recommend;
  if (!reply.failed()) users_ = UserRowRecord::readList(reply["users"]);
  double y = 0;
  if (!reply.failed() && users_.empty()) {
    ui::newEmptyState(
        {.group = group_,
         .position = {W / 2, app_.H / 3},
         .title = core::tr(app_, recommends ? "NoRecomendedAccount" : "NoFriendUsers")});
  } else if (!users_.empty() && recommends && app_.G.newAccount) {
    allFollowBtn_ = group_.newGroup();
    drawAllFollowBtn();
    y = kAllFollowFrame.bottom() + kAllFollowFrame.y;
  }
  for (const UserRowRecord& user : users_) {
    addRow(user, y);
    y += kUserRowHeight;
  }
  if (options_.requestEnded) options_.requestEnded();
}

void SetUser::addRow(const UserRowRecord& user, double y) const {
  const Group row = newUserRow(app_, user, {.group = group_, .y = y});
  const FollowToggle toggle(
      app_, {.group = row,
             .position = kRowControl,
             .uid = user.uid,
             .username = user.username,
             .following = user.following.value_or(app_.get<FollowModel>().check(user.uid)),
             .registeredOnly = false});
  row.onTap([this, toggle, uid = user.uid] {
    if (!app_.G.newAccount) return openForUser(app_, kUserPage, uid);
    if (options_.type == Type::recommend) toggle.flip();
  });
}

void SetUser::allCheck() {
  allFollow_ = !allFollow_;
  std::vector<UserId> uids;
  for (const UserRowRecord& user : users_) uids.push_back(user.uid);
  app_.get<FollowModel>().allPost(uids, allFollow_);
  drawAllFollowBtn();
}

// A light tile in both states, so that only the page's own button reads as the next step.
void SetUser::drawAllFollowBtn() {
  allFollowBtn_.removeChildren();
  ui::newButton(app_, {.group = allFollowBtn_,
                       .str = core::tr(app_, allFollow_ ? "SelectAllOff" : "SelectAllOn"),
                       .frame = kAllFollowFrame,
                       .style = allFollow_ ? ui::ButtonStyle::secondary : ui::ButtonStyle::quiet,
                       .action = [this] { allCheck(); }});
}

void SetUser::followAction(UserId uid, bool following) {
  if (std::ranges::count(users_, uid, &UserRowRecord::uid) == 0) return;
  if (!following) {
    check_.erase(uid);
  } else if (check_.insert(uid).second) {
    app_.get<core::Vxanalysis>().session("follow");
  }
  if (options_.followCheck) options_.followCheck();
}

}  // namespace vx::users
