#include "users/profile/profile_view.h"

#include <algorithm>

#include "avatar/avatar.h"
#include "avatar/editor/avatar_edit_scene.h"
#include "contracts/sharing.h"
#include "core/downloads.h"
#include "core/scene_library.h"
#include "core/translations.h"
#include "core/vxanalysis.h"
#include "platform/timers.h"
#include "ui/btn.h"
#include "ui/menu.h"
#include "ui/response_popup.h"
#include "ui/screen_helpers.h"
#include "ui/userimage.h"
#include "users/settings/account_settings.h"
#include "users/settings/my_profile_view.h"
#include "users/user_scene.h"

namespace vx::users {
namespace {

constexpr Color kBackdrop{45, 53, 56};
constexpr auto kMask = "Images/ver3_image/mask.png";
constexpr double kMaskSide = 100;  // the mask picture's own size
constexpr double kAvatarScale = 0.15;
constexpr double kSubIconScale = 10.0 / 3;

// Heights, from the header's top without `spaceHeight`.
constexpr double kMiddle = 150;
constexpr double kDotsY = 296;
constexpr double kCountersTop = 315;
constexpr double kCounterHeight = 75;
// Shares of the header's width.
constexpr double kAvatarX = 0.22;
constexpr double kNameX = 0.43;
constexpr double kCounterWidth = 0.289;
constexpr double kCounterGap = 0.0328;

constexpr double kBadgeRoom = 100;
constexpr double kBadgeScale = 0.8;
constexpr double kBadgeRetryTime = 100;
constexpr int kBadgeRetries = 5;
// The name's box, narrower beside a badge, and the alias below its first line.
constexpr double kNameWidth = 280;
constexpr double kNameWidthBesideBadge = 200;
constexpr double kNameMaxHeight = 85;
constexpr double kOneLineName = 58;
constexpr double kAliasBelowName = 70;
constexpr double kAliasBelowLongName = 80;
constexpr double kAliasMaxHeight = 30;
constexpr double kShadowDrop = 2;
constexpr double kTurnDistance = 30;
constexpr double kTurnTime = 500;

struct Counter {
  const char* label;
  const char* session;
  const char* scene;
  const char* userListType = nullptr;
};

constexpr std::array<Counter, 3> kCounters{{
    {"Voices", "voice_page", kUserTimelinePage},
    {"Following", "follow_page", kFollowPage, "follow"},
    {"Followers", "follower_page", kFollowPage, "follower"},
}};

// A text that is as high as it needs, up to `maxHeight`.
Text newCappedText(App& app, const Group& group, TextOptions options, double maxHeight) {
  if (app.stage().measureText(options).height > maxHeight) options.height = maxHeight;
  return group.newText(std::move(options));
}

}  // namespace

void editFace(App& app) {
  if (!app.userInfoData.face_edit) {
    app.get<core::SceneLibrary>().gotoScene(avatar::kFaceEditor);
    return;
  }
  ui::responsePopup(app, {.type = ui::Toast::threeLines,
                          .text = core::tr(app, "FaceEditTooSoon_2"),
                          .tText = core::tr(app, "FaceEditTooSoon"),
                          .bText = core::tr(app, "FaceEditTooSoon_3")});
}

CachedProfile ownProfile(const App& app) {
  const UserInfoData& user = app.userInfoData;
  CachedProfile profile;
  profile.uid = user.id;
  profile.username = user.username;
  profile.alias = user.alias;
  profile.profile = user.profile.value_or("");
  profile.hasBio = user.profile.has_value();
  profile.userimage_url = user.userImageUrl;
  profile.userbackground_url = user.userBackgroundUrl;
  profile.badge_url = user.badge_url;
  profile.tweets_count = user.tweet;
  profile.follow_count = user.follow;
  profile.followers_count = user.follower;
  profile.sub_icons = user.sub_icons;
  return profile;
}

Ref<ProfileView> ProfileView::create(App& app, const Group& parent, const CachedProfile& profile,
                                     const ProfileViewOptions& options) {
  const Group group =
      parent.newContainer({0, 0, options.maxWidth, options.maxHeight}).at({0, options.barHeight});
  return group.attach<ProfileView>(app, group, profile, options);
}

ProfileView::ProfileView(App& app, const Group& group, const CachedProfile& profile,
                         const ProfileViewOptions& options)
    : app_(app),
      options_(options),
      uid_(profile.uid),
      hasBadge_(!profile.badge_url.empty()),
      group_(group) {
  addBackground(profile.userbackground_url);
  dim_ = group.newRect({0, 0, options.maxWidth, options.maxHeight}, Color::grey(0, 100)).faded(0);
  pager_ = group.newGroup().at({0, options.spaceHeight});
  addAvatar(profile.sub_icons);
  if (hasBadge_) addBadge(profile.badge_url, 0);
  names_ = pager_.newGroup();
  if (options.pageName == ProfileViewOptions::Page::userProfile || !app.osAndroid()) {
    addSecondPage();
  }
  addCounters();
  changeInfo(profile);
  if (options.maskFlag) {
    group.setMask(kMask, {options.maxWidth / 2, options.maxHeight / 2},
                  options.maxWidth / kMaskSide, options.maxHeight / kMaskSide);
  }
}

void ProfileView::changeInfo(const CachedProfile& profile) {
  drawNames(profile);
  bio_.removeChildren();
  newCappedText(app_, bio_,
                {.text = profile.hasBio ? profile.profile : core::tr(app_, "ProfileDetail"),
                 .color = kWhite,
                 .width = options_.maxWidth - 60,
                 .align = Align::center},
                240)
      .at(Anchor::center, {});
  const std::array counts{profile.tweets_count, profile.follow_count, profile.followers_count};
  for (std::size_t i = 0; i < counts.size(); ++i) {
    counts_[i].setText(std::to_string(std::max(0, counts[i].value_or(0))));
  }
}

void ProfileView::addBackground(const std::string& url) const {
  const Rect frame{0, 0, options_.maxWidth, options_.maxHeight};
  group_.newRect(frame, kBackdrop);
  const Group holder = group_.newGroup();
  app_.get<core::Downloads>().checkDownload(
      holder.lifetime(), url, [holder, frame](const core::Download& file) {
        if (!file.ok) return;
        const Image picture = holder.newImage(file.name, file.dir);
        if (!picture) return;
        // As wide as the header, from its top down.
        picture.setScale(frame.width / picture.width());
        picture.at(Anchor::topLeft, {});
        picture.faded(0).transitionTo({.time = 1000, .alpha = 1});
      });
}

void ProfileView::addAvatar(const std::vector<SubIcon>& subIcons) {
  const Point position{options_.maxWidth * kAvatarX, kMiddle};
  const auto actor = pager_.attach<avatar::Avatar>(
      app_, avatar::Avatar::Options{.scale = kAvatarScale, .position = position});
  if (!actor) return;
  actor->addEventListener<avatar::AvatarCreatedEvent>(
      pager_.lifetime(), [this, actor, subIcons](const avatar::AvatarCreatedEvent&) {
        for (const SubIcon& icon : subIcons) {
          const Group picture = ui::newIcon(app_, {.image = icon.image}, pager_);
          actor->setObject(picture.scaled(kSubIconScale), {icon.x, icon.y});
        }
        actor->randomActionOnPage();
      });
  actor->create(pager_, {.uid = uid_});
  // In front of the figure, whose own tap would open the mini profile card.
  pager_.newHitArea(Rect::around(position, {190, 270})).named("avatar").onTap([this] {
    openMenu();
  });
}

void ProfileView::addBadge(const std::string& url, int retries) {
  // A file that has just come may not open yet: the whole step is tried again a few times.
  app_.get<core::Downloads>().checkDownload(
      pager_.lifetime(), url, [this, url, retries](const core::Download& file) {
        const Group badge = pager_.newGroup();
        const Image frame = badge.newImage("Images/ver3_image/userBackground.png");
        const Group window = badge.newGroup();
        const Image picture = file.ok ? window.newImage(file.name, file.dir) : Image();
        if (!picture) {
          badge.removeSelf();
          if (retries < kBadgeRetries) {
            app_.timers().performWithDelay(pager_.lifetime(), kBadgeRetryTime,
                                           [this, url, retries] { addBadge(url, retries + 1); });
          }
          return;
        }
        const double side = frame.width() * 0.88;
        ui::vxscale({side, side}, picture.at(Anchor::center, {}));
        window.setMask("Images/Mask/circle.png", {}, side / ui::kIconSize);
        frame.at(Anchor::center, {});
        badge.setScale(kBadgeScale);
        badge.setPosition({options_.maxWidth * kNameX + frame.width() * kBadgeScale / 2, kMiddle});
        badge_ = badge;
      });
}

void ProfileView::drawNames(const ProfileRecord& profile) const {
  names_.removeChildren();
  // Each text has a dark copy just below it, which keeps it readable on any picture.
  const auto add = [&](TextOptions text, double top, double maxHeight) {
    const Point at{0, top};
    TextOptions shadow = text;
    shadow.color = Color::grey(0, 220);
    newCappedText(app_, names_, shadow, maxHeight).at(Anchor::topLeft, at + Point(0, kShadowDrop));
    return newCappedText(app_, names_, std::move(text), maxHeight).at(Anchor::topLeft, at).bounds();
  };
  const double width = hasBadge_ ? kNameWidthBesideBadge : kNameWidth;
  const Rect name =
      add({.text = profile.username, .size = 24, .color = kWhite, .bold = true, .width = width}, 0,
          kNameMaxHeight);
  add({.text = '@' + profile.alias, .size = 22, .color = kWhite, .width = width},
      name.height > kOneLineName ? kAliasBelowLongName : kAliasBelowName, kAliasMaxHeight);
  names_.place(Anchor::centerLeft,
               {options_.maxWidth * kNameX + (hasBadge_ ? kBadgeRoom : 0), kMiddle});
}

void ProfileView::addSecondPage() {
  const double width = options_.maxWidth;
  bio_ = pager_.newGroup().at({1.5 * width, kMiddle});
  const double y = kDotsY + options_.spaceHeight;
  dots_ = {group_.newCircle({width / 2 - 10, y}, 5), group_.newCircle({width / 2 + 10, y}, 5)};
  dots_[1].setFillColor(Color::grey(100));
  group_.onDrag(Axis::horizontal, [this](const TouchEvent& touch) { swipe(touch); });
}

void ProfileView::swipe(const TouchEvent& touch) {
  const double width = options_.maxWidth;
  const double travel = touch.travel().x;
  if (touch.isOver()) {
    const bool second = page_ == 0 ? travel < -kTurnDistance : travel <= 1;
    return turnTo(second ? 1 : 0);
  }
  pager_.cancelTransitions();
  dim_.cancelTransitions();
  pager_.setX(std::clamp(travel - page_ * width, -width, 0.0));
  dim_.setAlpha(-pager_.x() / width);
}

void ProfileView::turnTo(int page) {
  page_ = page;
  dots_[page].setFillColor(kWhite);
  dots_[1 - page].setFillColor(Color::grey(100));
  pager_.transitionTo(
      {.time = kTurnTime, .x = -page * options_.maxWidth, .easing = Easing::outExpo});
  dim_.transitionTo({.time = kTurnTime, .alpha = page, .easing = Easing::outExpo});
}

void ProfileView::addCounters() {
  const double width = options_.maxWidth * kCounterWidth;
  const double gap = options_.maxWidth * kCounterGap;
  double x = gap;
  for (std::size_t i = 0; i < kCounters.size(); ++i, x += width + gap) {
    const auto open = [&app = app_, uid = uid_, onLeave = options_.onLeave,
                       counter = kCounters[i]] {
      if (onLeave) onLeave();
      if (counter.userListType) app.G.userListType = counter.userListType;
      app.get<core::Vxanalysis>().session(counter.session);
      openForUser(app, counter.scene, uid,
                  Json::object({{"paramsData", app.get<ParamsData>().orEmpty()}}));
    };
    const Group button =
        ui::newRect(app_, {.group = group_,
                           .frame = {x, kCountersTop + options_.spaceHeight, width, kCounterHeight},
                           .rounded = 14,
                           .edgeColor = ui::kHairline,
                           .action = open})
            .named(kCounters[i].session);
    counts_[i] = button.newText({.size = 22, .color = ui::rgbFunction(15)})
                     .at(Anchor::center, {width / 2, 23});
    button.newText({core::tr(app_, kCounters[i].label), 21, ui::rgbFunction(4)})
        .at(Anchor::center, {width / 2, 53});
  }
}

void ProfileView::openMenu() const {
  App& app = app_;
  app.get<core::Vxanalysis>().session("acount_switch");
  std::vector<ui::MenuItem> items;
  const auto add = [&](const char* key, Action action) {
    items.push_back({.str = core::tr(app, key), .action = std::move(action)});
  };
  add("UserUrl", [&app, uid = uid_] { app.get<contracts::Sharing>().userLinkSheet(uid); });
  if (uid_ == app.userInfoData.id) {
    add("EditProfile", [&app] { createProfilePage(app); });
    add("FaceEdit", [&app] { editFace(app); });
    add("FashionEdit", [&app] { app.get<core::SceneLibrary>().gotoScene(avatar::kFashionEditor); });
    // The left menu's header on Android has no second page: the bio is read on the profile card.
    if (options_.pageName == ProfileViewOptions::Page::myProfile && app.osAndroid()) {
      add("Description", [&app] { showMyProfile(app); });
    }
  }
  ui::newMenu(app, group_.lifetime(), std::move(items));
}

}  // namespace vx::users
