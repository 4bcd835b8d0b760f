#include "sharing/invite_page_view.h"

#include <algorithm>

#include "core/translations.h"
#include "sharing/friend_cell.h"
#include "sharing/invite_page_model.h"
#include "sharing/share_controls.h"
#include "sharing/share_model.h"
#include "ui/btn.h"
#include "ui/loading.h"
#include "ui/palette.h"
#include "ui/resource_maneger.h"
#include "ui/sheet.h"

namespace vx::sharing {
namespace {

constexpr double kSlideTime = 100;
constexpr double kPostBtnHeight = 110;
constexpr double kHeaderHeight = 115;
constexpr double kRowHeight = 140;
std::vector<SnsFriendRecord>& friendsOf(App& app, Sns sns) {
  auto& model = app.get<InvitePageModel>();
  return sns == Sns::twitter ? model.twitterData.users : model.facebookData.users;
}

}  // namespace

void InvitePageView::reset() {
  tw_ = {};
  fb_ = {};
  underArea_ = {};
  insentiveGroup_ = {};
  usersCellY_ = 0;
}

Group InvitePageView::createPage(const Group& parent) {
  const Group page = parent.newGroup();
  insentiveGroup_ = page.newGroup();
  postBtnArea_ = page.newGroup();
  postBtnArea_.newImage("Images/Btn/inviteBtn.jpg").at(Anchor::topLeft, {0, 0});
  postBtnArea_.onTap([this] { inviteUsers(); });
  underArea_ = page.newGroup();
  addHeader(Sns::facebook, 0);
  addHeader(Sns::twitter, kHeaderHeight);
  usersArea_ = underArea_.newGroup().at({0, 2 * kHeaderHeight});

  app_.get<InvitePageModel>().getInvitePageData(page.lifetime(), [this](const std::string& layout) {
    const auto shown = app_.get<ui::ResourceManeger>().embed(insentiveGroup_, layout, [this] {
      const double height = insentiveGroup_.height();
      if (height <= 0) return;
      for (const Group& area : {underArea_, postBtnArea_}) {
        area.transitionTo({.time = kSlideTime, .y = height, .delta = true});
      }
    });
    if (!shown) insentiveGroup_.removeChildren();
  });
  ui::removeLoadingModal(app_);
  return page;
}

void InvitePageView::addHeader(Sns sns, double y) {
  const bool twitter = sns == Sns::twitter;
  const Group group = underArea_.newGroup().at({0, y});
  group.newRect({0, 0, W, kHeaderHeight}).setStroke(ui::kHairline, 1);
  group.swallowInput();  // the covered invite button must not take the taps
  group.newImage(twitter ? "Images/image/twitterIcon.png" : "Images/image/facebookIcon.png")
      .at(Anchor::center, {50, kHeaderHeight / 2});
  group
      .newText({.text = core::tr(app_, twitter ? "invite_FromTwitter" : "invite_FromFacebook"),
                .size = 28,
                .color = ui::kTextColor,
                .bold = true})
      .at(Anchor::centerLeft, {90, kHeaderHeight / 2});
  Header& controls = header(sns);
  controls.inviteBtn = ui::newPushImage(app_, {.group = group,
                                               .image = "Images/Btn/btn1.png",
                                               .focus = Point{W - 100, kHeaderHeight / 2},
                                               .str = core::tr(app_, "Invitation"),
                                               .action = [this, sns] { openList(sns); }});
  controls.numBg = group.newImage("Images/background/numBg.png")
                       .at(Anchor::center, {W - 160, kHeaderHeight / 2})
                       .hidden();
  controls.num = group.newText({.text = "0", .size = 24, .color = kWhite, .bold = true})
                     .at(Anchor::center, {W - 160, kHeaderHeight / 2})
                     .hidden();
  const Point box{W - 60, kHeaderHeight / 2};
  controls.checkOnBtn =
      group.newImage("Images/accountEdit/checkedBockIcon.png").at(Anchor::center, box).hidden();
  controls.checkOffBtn =
      group.newImage("Images/accountEdit/checkBoxIcon.png").at(Anchor::center, box).hidden();
  controls.checkOffBtn.onTap([this, sns] { allCheck(true, sns); });
  controls.checkOnBtn.onTap([this, sns] { allCheck(false, sns); });
}

void InvitePageView::openList(Sns sns) {
  const Lifetime owner = underArea_.lifetime();
  // Below the title bar, so the way back stays open, and gone with the view.
  ui::loadingModal(app_, {.frame = Rect{0, ui::kTitleBarHeight, W, app_.H - ui::kTitleBarHeight},
                          .owner = owner});
  auto& model = app_.get<InvitePageModel>();
  const auto load = [this, sns, owner, &model] {
    const Action arrived = [this, sns] { showFriends(sns); };
    if (sns == Sns::twitter) {
      model.restartTwitterUsers();
      model.getTwitterUsers(owner, arrived);
    } else {
      model.getFacebookUsers(owner, arrived);
    }
  };
  auto& share = app_.get<ShareModel>();
  if (share.connectCheck(sns)) {
    load();
  } else {
    share.connect(owner, sns, [this, sns, load, &share] {
      if (share.connectCheck(sns)) return load();
      ui::removeLoadingModal(app_);
    });
  }
  setPostArea(true);
}

void InvitePageView::showFriends(Sns sns) {
  Header& controls = header(sns);
  controls.inviteBtn.setVisible(false);
  // The box tells whether every friend is chosen: the Twitter friends come unchosen.
  const auto& friends = friendsOf(app_, sns);
  const bool all = std::ranges::all_of(friends, [](const auto& user) { return user.check; });
  controls.checkOnBtn.setVisible(all);
  controls.checkOffBtn.setVisible(!all);
  countNum(sns);
  for (const SnsFriendRecord& user : friendsOf(app_, sns)) {
    const FriendCell cell =
        createFriendCell(app_, {.group = usersArea_,
                                .y = usersCellY_,
                                .record = user,
                                .showNetwork = true,
                                .onChange = [this, sns] { settingCheckBtn(sns); }});
    controls.switches.push_back(cell.changeCheck);
    usersCellY_ += kRowHeight;
  }
  ui::removeLoadingModal(app_);
}

void InvitePageView::countNum(Sns sns) const {
  const Header& controls = sns == Sns::twitter ? tw_ : fb_;
  controls.num.setText(std::to_string(friendsOf(app_, sns).size()));
  controls.num.setVisible(true);
  controls.numBg.setVisible(true);
}

void InvitePageView::allCheck(bool on, Sns sns) {
  for (const auto& change : header(sns).switches) change(on);
  settingCheckBtn(sns);
}

void InvitePageView::settingCheckBtn(Sns sns) {
  const auto& friends = friendsOf(app_, sns);
  const auto checked =
      static_cast<int>(std::ranges::count_if(friends, [](const auto& user) { return user.check; }));
  const bool all = checked == static_cast<int>(friends.size());
  Header& controls = header(sns);
  controls.checkOnBtn.setVisible(all);
  controls.checkOffBtn.setVisible(!all);
  (sns == Sns::twitter ? twCheckNum : fbCheckNum) = checked;
  setPostArea();
}

void InvitePageView::setPostArea(bool reveal) {
  if (showPostArea && twCheckNum == 0 && fbCheckNum == 0) {
    underArea_.transitionTo({.time = kSlideTime, .y = -kPostBtnHeight, .delta = true});
    showPostArea = false;
  } else if (!showPostArea && (twCheckNum != 0 || fbCheckNum != 0 || reveal)) {
    underArea_.transitionTo({.time = kSlideTime, .y = kPostBtnHeight, .delta = true});
    showPostArea = true;
  }
}

// The notices wait for the server: they would tell of invitations that were never sent.
void InvitePageView::inviteUsers() {
  if (posted) return showNotice(app_, core::tr(app_, "invite_AlreadySent"));
  if (sending_) return;
  sending_ = true;
  app_.get<InvitePageModel>().send(underArea_.lifetime(),
                                   [this](const core::ServerReply* reply) { answered(reply); });
}

void InvitePageView::answered(const core::ServerReply* reply) {
  sending_ = false;
  if (!reply) return;  // nobody on Twitter was chosen
  if (reply->failed()) return showNotice(app_, core::tr(app_, "invite_SendFailed"), true);
  posted = true;
  showNotice(app_, core::tr(app_, "invite_Sent"), false,
             [&app = app_] { showNotice(app, core::tr(app, "invite_GotPresent"), true); });
}

}  // namespace vx::sharing
