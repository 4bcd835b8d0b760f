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

constexpr Rect kAllFollowFrame{W / 2 - 175, SH + 5, 350, 70};
constexpr Color kSelectAllOnColor{152, 170, 180};
constexpr double kEmptyTextSize = 40;
// The friends' empty text stands this much above the middle of the screen.
constexpr double kFriendsTextRaise = 200;

const char* pathOf(SetUser::Type type) {
  switch (type) {
    case SetUser::Type::recommend:
      return "/friendships/recommend.php";
    case SetUser::Type::twitter:
      return "/friendships/get_twitter_friends.php";
    case SetUser::Type::facebook:
      return "/friendships/get_facebook_friends.php";
    case SetUser::Type::google:
      return "/friendships/get_google_friends.php";
    case SetUser::Type::follow:
      return "/friendships/following.php";
    case SetUser::Type::follower:
      return "/friendships/followers.php";
    case SetUser::Type::invite_twitter:
      return "/friendships/get_twitter_users.php";
    case SetUser::Type::invite_facebook:
      return "/friendships/get_facebook_users.php";
  }
  return "";
}

bool isRelation(SetUser::Type type) {
  return type == SetUser::Type::follow || type == SetUser::Type::follower;
}

bool isInvite(SetUser::Type type) {
  return type == SetUser::Type::invite_twitter || type == SetUser::Type::invite_facebook;
}

// The choose box of a row of users to invite stands this much right of the follow toggle.
constexpr double kCheckShift = 55;

}  // namespace

SetUser::SetUser(App& app, const Group& group, Options options)
    : app_(app), group_(group), options_(std::move(options)) {
  app.get<FollowModel>().addEventListener(group.lifetime(), [this](const FollowEvent& event) {
    followAction(event.uid, event.following);
  });
  request();
}

void SetUser::request() {
  const auto firstCall = options_.firstEdit ? std::optional(1) : std::nullopt;
  const auto target = isRelation(options_.type) ? std::optional(options_.target) : std::nullopt;
  app_.get<core::Vxnetwork>().networkRequest2(
      group_.lifetime(),
      {.url = pathOf(options_.type),
       .fields = listFields(app_, {{"target_uid", target}, {"first_call", firstCall}}),
       .listener = [this](const core::ServerReply& reply) { show(reply); },
       .gaveUp = [this] { show({}); }});
}

void SetUser::showEmpty() const {
  if (isInvite(options_.type)) return;
  const bool friends = options_.type == Type::twitter || options_.type == Type::facebook ||
                       options_.type == Type::google;
  const char* key = friends                            ? "NoFriendUsers"
                    : options_.type == Type::recommend ? "NoRecomendedAccount"
                                                       : "UserInfoNotFound";
  group_.newText({core::tr(app_, key), kEmptyTextSize, ui::rgbFunction(1)})
      .at(Anchor::center, {W / 2, app_.H / 2 - (friends ? kFriendsTextRaise : 0)});
}

void SetUser::show(const core::ServerReply& reply) {
  ui::removeLoadingModal(app_);
  const bool recommends = options_.type == Type::recommend;
  if (!reply.failed()) users_ = UserRowRecord::readList(reply["users"]);
  double y = 0;
  if (!reply.failed() && users_.empty()) {
    // An own empty list of follows or followers gives way to the recommended accounts.
    if (isRelation(options_.type) && options_.target == app_.userInfoData.id) {
      options_.type = Type::recommend;
      return request();
    }
    showEmpty();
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

void SetUser::addRow(const UserRowRecord& user, double y) {
  const Group row = newUserRow(app_, user, {.group = group_, .y = y});
  const bool invites = isInvite(options_.type);
  using OnTap = FollowToggleOptions::OnTap;
  FollowToggleOptions chooser{
      .group = row,
      .position = kRowControl + Point(kCheckShift, 0),
      .uid = user.uid,
      .username = user.username,
      .following = app_.get<FollowModel>().check(user.uid),
      .registeredOnly = false,
      .offImage = "Images/ver3_accountEdit/checkBoxIcon.png",
      .onImage = "Images/ver3_accountEdit/checkedBockIcon.png",
      .send = [this, uid = user.uid](bool chosen) { followAction(uid, chosen); },
      .onTap = OnTap::choose};
  const FollowToggle toggle =
      invites ? FollowToggle(app_, std::move(chooser))
              : FollowToggle(
                    app_,
                    {.group = row,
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

void SetUser::allCheck(int mode) {
  allFollow_ = !allFollow_;
  std::vector<UserId> uids;
  // A record without a name is no account to follow.
  for (const UserRowRecord& user : users_) {
    if (!user.username.empty()) uids.push_back(user.uid);
  }
  app_.get<FollowModel>().allPost(uids, allFollow_);
  if (mode == 1) allFollow_ = true;
  drawAllFollowBtn();
}

void SetUser::drawAllFollowBtn() {
  allFollowBtn_.removeChildren();
  const Color tile = ui::rgbFunction(2);
  ui::newRoundedBtn(app_,
                    {.group = allFollowBtn_,
                     .connect = allFollow_,
                     .frame = kAllFollowFrame,
                     .normalColor = tile,
                     .pushedColor = tile,
                     .strokeColor = tile,
                     .image = "Images/ver3_accountEdit/allFollow.png",
                     .pushed = "Images/ver3_accountEdit/checkIcon.png",
                     .iconPosition = {50, kAllFollowFrame.height / 2},
                     .text = {core::tr(app_, allFollow_ ? "SelectAllOff" : "SelectAllOn"), 28,
                              allFollow_ ? ui::rgbFunction(1) : kSelectAllOnColor, true},
                     .textPosition = {kAllFollowFrame.width / 2 + 25, kAllFollowFrame.height / 2},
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

namespace vx::users {

void SetUser::invite() const {
  for (const UserId uid : check_) {
    app_.get<core::Vxnetwork>().networkRequest2(group_.lifetime(),
                                                {.url = "/share/invite_twitter.php",
                                                 .fields = listFields(app_, {{"target_uid", uid}}),
                                                 .listener = [](const core::ServerReply&) {}});
  }
}

void SetUser::fileReqest() {
  const auto text = app_.files().readText("myfollower.json");
  if (!text) return;
  show({.response = *text, .json = Json::parse(*text)});
}

}  // namespace vx::users
