#include "users/profile/mini_user_page_view.h"

#include <algorithm>

#include "core/downloads.h"
#include "core/library.h"
#include "core/translations.h"
#include "ui/loading.h"
#include "ui/response_popup.h"
#include "ui/userimage.h"
#include "users/profile/user_model.h"
#include "users/relations/follow_model.h"
#include "users/relations/follow_toggle.h"
#include "users/user_scene.h"

namespace vx::users {
namespace {

constexpr double kHeight = 280;
constexpr double kMiddle = 156;
constexpr Point kIconPosition{16, kMiddle - ui::kLargeIconSize / 2};
constexpr double kSpinnerScale = 0.76;
constexpr double kSpinnerTurnTime = 2000;  // half a turn a second
constexpr double kTextLeft = 183;
constexpr double kNameWidth = 330;
constexpr double kNameWidthBesideBadge = 230;
constexpr double kNameCutSize = 32;
constexpr Size kBioBox{440, 92};
constexpr double kBioTop = 86;
constexpr double kBadgeSize = ui::kIconSize * 0.8;
// What a badge moves the texts by.
constexpr double kBadgeRoom = 104;
constexpr double kBadgeBioDrop = 10;
// The heights of the text block count from this far above the card's top edge.
constexpr double kTextYOrigin = 180;
constexpr Point kFollowCenter{W - 16 - kFollowToggleSize.width / 2, 76};

}  // namespace

double miniCardTextY(double bioHeight) {
  if (bioHeight < 35) return 276;
  if (bioHeight < 65) return 250;
  if (bioHeight < 98) return 235;
  return 230;
}

void MiniUserPageView::toggle(UserId uid, UserModel& cache) {
  if (card_ && uid == uid_) return close();
  card_.remove();
  uid_ = uid;
  card_ = ui::Sheet(app_, {.motion = ui::Motion::fromBottom,
                           .time = 180,
                           .closeTime = 100,
                           .distance = kHeight,
                           .filter = std::nullopt,
                           .holdNotices = false,
                           .closeOnBanner = true});
  const Group card = card_.group().newGroup().at({0, app_.H - kHeight}).named("mini card");
  card.newImage("Images/background/miniUserPageBg.png").swallowInput();
  // Over the text block, the column right of the icon.
  card.newHitArea({kTextLeft, 60, W - kTextLeft, kHeight - 60}).onTap([this] { openUserPage(); });
  card.newHitArea({W / 2 - 100, -20, 200, 80}).named("mini card handle").onTap(card_.closer());
  content_ = card.newGroup();
  ui::newCircle(app_, {.group = content_, .position = kIconPosition, .size = ui::kLargeIconSize});
  const Image spinner = content_.newImage("Images/ver3_accountEdit/loadingIcon.png")
                            .scaled(kSpinnerScale)
                            .at(Anchor::center, {W / 2, kMiddle});
  ui::spin(app_, spinner, kSpinnerTurnTime);

  if (const CachedProfile* cached = cache.data(uid)) fill(*cached);
  cache.getUserInfo(uid, card_.lifetime(), [this, spinner](const CachedProfile* profile) {
    if (profile) return fill(*profile);
    if (!spinner) return;
    spinner.removeSelf();
    content_.newText({core::tr(app_, "UserNotFound"), 28, ui::kSubTextColor})
        .at(Anchor::centerLeft, {kTextLeft + 10, kMiddle});
  });
}

void MiniUserPageView::fill(const ProfileRecord& profile) {
  content_.removeChildren();
  ui::newCircle(app_, {.group = content_,
                       .image_url = profile.userimage_url,
                       .position = kIconPosition,
                       .size = ui::kLargeIconSize});
  addTexts(profile);
  for (const SubIcon& icon : profile.sub_icons_underpage) ui::newIcon(app_, icon, content_);
  if (profile.following) addFollowButton(profile);
}

void MiniUserPageView::addTexts(const ProfileRecord& profile) const {
  const Group texts = content_.newGroup();
  const Group names = texts.newGroup();
  const Text name =
      names
          .newText({core::textTruncate(app_, profile.username, "...", kNameWidth, kNameCutSize), 30,
                    kBlack})
          .at(Anchor::topLeft, {0, 0});
  if (!profile.alias.empty()) {
    names
        .newText({core::textTruncate(app_, '@' + profile.alias, "...", kNameWidth, 25, true), 25,
                  ui::rgbFunction(4)})
        .at(Anchor::topLeft, {0, 42});
  }
  const double bioHeight = core::getTextHeight(app_, kBioBox.width, profile.profile, 25);
  Text bio;
  if (!profile.profile.empty()) {
    bio = texts
              .newText({.text = profile.profile,
                        .size = 25,
                        .color = ui::kSubTextColor,
                        .width = kBioBox.width,
                        .height = std::min(bioHeight, kBioBox.height)})
              .at(Anchor::topLeft, {0, kBioTop});
  }
  texts.setPosition({kTextLeft, miniCardTextY(bioHeight) - kTextYOrigin});
  if (!profile.badge_url.empty()) addBadge(profile, names, name, bio);
}

// The badge stands beside the icon once it has come, and the texts make room for it.
void MiniUserPageView::addBadge(const ProfileRecord& profile, const Group& names, const Text& name,
                                const Text& bio) const {
  app_.get<core::Downloads>().checkDownload(
      names.lifetime(), profile.badge_url,
      [this, names, name, bio, url = profile.badge_url,
       username = profile.username](const core::Download& file) {
        if (!file.ok) return;
        ui::newCircle(app_, {.group = content_,
                             .image_url = url,
                             .position = Point(kTextLeft, names.parent().y()),
                             .size = kBadgeSize});
        names.setX(kBadgeRoom);
        bio.setY(bio.y() + kBadgeBioDrop);
        name.setText(
            core::textTruncate(app_, username, "...", kNameWidthBesideBadge, kNameCutSize));
      });
}

void MiniUserPageView::addFollowButton(const ProfileRecord& profile) {
  const auto send = [&app = app_, uid = uid_](bool follow) {
    auto& model = app.get<FollowModel>();
    if (follow) {
      model.following(uid);
    } else {
      model.unfollow(uid);
    }
    model.moveCount(follow);
    app.get<UserModels>().cells.setFollowing(uid, follow);
  };
  FollowToggle(app_, {.group = content_,
                      .position = kFollowCenter,
                      .uid = uid_,
                      .username = profile.username,
                      .following = *profile.following,
                      .registeredOnly = false,
                      .send = send});
}

void MiniUserPageView::openUserPage() const {
  if (app_.get<contracts::Users>().sceneTranstionDisabled) {
    ui::responsePopup(app_, {.type = ui::Toast::twoLines,
                             .text = core::tr(app_, "CannotLeavePage"),
                             .subText = core::tr(app_, "CannotLeavePage_2")});
  } else if (app_.G.nowPage != "tutorial_tweet") {
    openForUser(app_, kUserPage, uid_);
  }
}

}  // namespace vx::users
