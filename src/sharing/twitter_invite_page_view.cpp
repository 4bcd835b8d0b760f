#include "sharing/twitter_invite_page_view.h"

#include "core/translations.h"
#include "sharing/friend_cell.h"
#include "sharing/invite_page_model.h"
#include "sharing/share_model.h"
#include "ui/btn.h"
#include "ui/loading.h"
#include "ui/page_view.h"

namespace vx::sharing {
namespace {

constexpr double kSlideTime = 250;
constexpr double kRowHeight = 140;
constexpr double kSendRoom = 160;

}  // namespace

void TwitterInvitePageView::createPage() {
  page_.remove();
  page_ = ui::Sheet(app_, {.motion = ui::Motion::fromRight,
                           .time = kSlideTime,
                           .distance = 1.5 * W,
                           .easeIn = Easing::outExpo,
                           .easeOut = Easing::outExpo,
                           .filter = std::nullopt,
                           .holdNotices = false});
  const Lifetime owner = page_.lifetime();
  const ui::PageView page = ui::newPageView(app_, {.group = page_.group(), .title = "twitter"});
  // Every tap sends the chosen friends' invitations again, without a word.
  ui::newNextButton(app_, {.bar = page.titleBarGroup,
                           .str = core::tr(app_, "Invitation"),
                           .touchWidth = kSendRoom,
                           .action = [this, owner] { app_.get<InvitePageModel>().send(owner); }})
      .named("send");
  usersArea_ =
      ScrollView(page.content, {.frame = page.body, .listener = [this](const ScrollEvent& event) {
                                  if (event.phase == ScrollEvent::Phase::endLimit) {
                                    loadPage();
                                  }
                                }});
  page.titleBarGroup.toFront();
  usersCellY_ = 0;
  app_.get<InvitePageModel>().restartTwitterUsers();
  loadPage();
}

void TwitterInvitePageView::loadPage() {
  const Lifetime owner = page_.lifetime();
  // Below the title bar, so the way back stays open; it goes with the list.
  ui::loadingModal(app_, {.frame = Rect{0, ui::kTitleBarHeight, W, app_.H - ui::kTitleBarHeight},
                          .owner = owner});
  auto& share = app_.get<ShareModel>();
  const auto load = [this, owner] {
    app_.get<InvitePageModel>().getTwitterUsers(owner, [this] { addRows(); });
  };
  if (share.connectCheck(Sns::twitter)) return load();
  share.connect(owner, Sns::twitter, [this, load, &share] {
    if (share.connectCheck(Sns::twitter)) return load();
    ui::removeLoadingModal(app_);
  });
}

void TwitterInvitePageView::addRows() {
  ui::removeLoadingModal(app_);
  for (const SnsFriendRecord& user : app_.get<InvitePageModel>().twitterData.now_users) {
    createFriendCell(app_, {.group = usersArea_.content(), .y = usersCellY_, .record = user});
    usersCellY_ += kRowHeight;
  }
}

}  // namespace vx::sharing
