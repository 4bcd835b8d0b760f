#include "openspace/room/timed_popups.h"

#include "core/back_library.h"
#include "core/library.h"
#include "core/scene_library.h"
#include "openspace/room/popup_card.h"
#include "ui/btn.h"
#include "ui/screen_helpers.h"
#include "ui/userimage.h"

namespace vx::openspace {
namespace {

constexpr double kGrowTime = kCardGrowTime;
constexpr double kSeedScale = kCardSeedScale;
constexpr double kNameWidth = 190;

Action closingThen(const ui::Sheet& sheet, Action action) {
  return [sheet, action = std::move(action)] {
    sheet.close();
    action();
  };
}

}  // namespace

ui::Sheet showLeaveConfirmation(App& app, Lifetime owner, Action onLeave) {
  constexpr double kCloseTime = 280;
  const ui::Sheet sheet(app, {.owner = owner, .time = kGrowTime, .closeTime = kCloseTime});
  const Group card = growCard(
      sheet, "Images/openspace/leaveBg.png", app.screen().center(),
      {.time = kCloseTime, .xScale = kSeedScale, .yScale = kSeedScale, .easing = Easing::outBack});
  ui::newPushImage(app, {.group = card,
                         .image = "Images/openspace/cancel.png",
                         .position = {-245, 16},
                         .action = sheet.closer()});
  ui::newPushImage(app, {.group = card,
                         .image = "Images/openspace/ok.png",
                         .position = {15, 16},
                         .action = [sheet, onLeave = std::move(onLeave)] {
                           sheet.remove();
                           onLeave();
                         }});
  return sheet;
}

ui::Sheet showFollowPopup(App& app, Lifetime owner, const ProfileRecord& partner, Action onFollow) {
  constexpr double kCloseTime = 350;
  const ui::Sheet sheet(
      app, {.owner = owner, .time = kGrowTime, .closeTime = kCloseTime, .filter = std::nullopt});
  const Group card =
      growCard(sheet, "Images/matching/followBg.png", app.screen().center() + Point(14, 0),
               {.time = kCloseTime, .xScale = 0, .yScale = 0, .easing = Easing::inBack});
  ui::newPushImage(app, {.group = card,
                         .image = "Images/knock/close.png",
                         .focus = Point(206, -152),
                         .action = sheet.closer()});

  ui::newCircle(app, {.group = card,
                      .image_url = partner.userimage_url,
                      .position = {-150, -48},
                      .size = ui::kIconSize * 0.8});
  const auto addLine = [&](const std::string& text, double size, Color color, bool bold, double y) {
    card.newText({core::textTruncate(app, text, "...", kNameWidth, size, bold), size, color, bold})
        .at(Anchor::centerLeft, {-50, y});
  };
  addLine(partner.username, 24, ui::kTextColor, true, -22);
  addLine('@' + partner.alias, 20, Color::grey(110), false, 10);

  ui::newPushImage(app, {.group = card,
                         .image = "Images/matching/followBtn.png",
                         .focus = Point(0, 102),
                         .action = closingThen(sheet, std::move(onFollow))});
  return sheet;
}

void endedSpace(App& app, Lifetime owner, ui::Sheet& notice) {
  if (notice) return;
  constexpr double kFadeTime = 50;
  notice = ui::Sheet(
      app,
      {.owner = std::move(owner), .time = kGrowTime, .closeTime = kFadeTime, .backEntry = false});
  const Group card = growCard(notice, "Images/matching/endedBg.png", app.screen().center(),
                              {.time = kFadeTime, .alpha = 0, .easing = Easing::inBack});
  const core::BackEntry leave =
      app.get<core::BackLibrary>().save(notice.lifetime(), [&app, sheet = notice] {
        app.get<core::SceneLibrary>().goScene();
        app.get<core::BackLibrary>().initFunc();
        sheet.close();
      });
  ui::newPushImage(app, {.group = card,
                         .image = "Images/matching/ok.png",
                         .focus = Point(0, 84),
                         .action = [leave] { leave.run(); }});
}

void closeEndedPopup(const ui::Sheet& notice) { notice.close(); }

}  // namespace vx::openspace
