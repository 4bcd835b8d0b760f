#include "users/settings/my_profile_view.h"

#include <algorithm>

#include "avatar/avatar.h"
#include "contracts/players.h"
#include "contracts/postcells.h"
#include "core/downloads.h"
#include "core/services.h"
#include "core/translations.h"
#include "ui/page_view.h"
#include "ui/screen_helpers.h"
#include "ui/userimage.h"

namespace vx::users {
namespace {

constexpr double kHeaderHeight = 404;
constexpr double kHeaderSquare = 640;
constexpr Point kHeaderPlace{0, 10};
constexpr double kAvatarScale = 0.15;
constexpr double kNameWidth = 180;
constexpr double kNameMaxHeight = 85;
constexpr double kTallName = 58;
constexpr Color kShadow = Color::grey(0, 220);

// A white text over its black copy, 2 lower, both centred on `centre`.
void addShadowed(const Group& group, TextOptions options, Point centre) {
  TextOptions shadow = options;
  shadow.color = kShadow;
  group.newText(shadow).at(Anchor::center, centre + Point(0, 2));
  options.color = kWhite;
  group.newText(options).at(Anchor::center, centre);
}

}  // namespace

void showMyProfile(App& app) {
  app.get<core::Analytics>().logEvent("myProfilePage");
  app.get<contracts::Postcells>().playStop();
  const UserInfoData& user = app.userInfoData;
  const ui::Sheet card(app, {.motion = ui::Motion::fromBottom,
                             .time = sceneTimer[1],
                             .easeIn = Easing::outQuad,
                             .easeOut = Easing::outQuad,
                             .filter = std::nullopt,
                             .closeOnBanner = true});
  const Group group = card.group();
  const ui::PageView page = ui::newPageView(app, {.group = group,
                                                  .title = core::tr(app, "Profile"),
                                                  .titleSize = 40,
                                                  .back = ui::BackStyle::cross,
                                                  .backAction = card.closer()});
  // Over the title bar, but cut by its mask to the band under it.
  const Group header = group.newGroup();
  header.newRect({0, ui::kTitleBarHeight, W, kHeaderHeight}, Color::grey(40));
  if (!user.userBackgroundUrl.empty()) {
    app.get<core::Downloads>().checkDownload(
        header.lifetime(), user.userBackgroundUrl, [&app, header](const core::Download& file) {
          if (!file.ok) return;
          ui::newSquare(app, {.group = header,
                              .image_url = file.name,
                              .position = kHeaderPlace,
                              .size = kHeaderSquare,
                              .dir = file.dir,
                              .mask = "Images/Mask/androidMask.png"});
        });
  }

  const Group figure = group.newGroup();
  const auto actor = figure.attach<avatar::Avatar>(
      app, avatar::Avatar::Options{.scale = kAvatarScale, .position = {0.35 * W, SH + 260}});
  if (actor) {
    actor->addEventListener<avatar::AvatarCreatedEvent>(
        figure.lifetime(),
        [actor](const avatar::AvatarCreatedEvent&) { actor->randomActionOnPage(); });
    actor->create(figure, {.uid = user.id});
  }

  TextOptions name{
      .text = user.username, .size = 24, .bold = true, .width = kNameWidth, .align = Align::center};
  const double nameHeight = std::min(kNameMaxHeight, app.stage().measureText(name).height);
  name.height = nameHeight;
  addShadowed(group, name, {0.68 * W, SH + 250});
  addShadowed(group, {.text = "@" + user.alias, .size = 22},
              {0.68 * W, SH + (nameHeight > kTallName ? 310 : 300)});

  // An empty text says that there is none, and shows nothing.
  TextOptions bio{.text = user.profile.value_or(core::tr(app, "ProfileDetail")),
                  .size = 28,
                  .color = ui::rgbFunction(15)};
  if (app.stage().measureText(bio).width > W - 60) {
    bio.width = W - 60;
    bio.height = 272;
  }
  group.newText(bio).at(Anchor::topLeft, {30, SH + 505});
  if (const Group bar = app.get<contracts::Players>().pl_bgGroup()) bar.toFront();
}

}  // namespace vx::users
