#include "notifications/settings/placeholder_pages.h"

#include "core/translations.h"
#include "ui/btn.h"
#include "ui/sheet.h"

namespace vx::notifications {
namespace {

constexpr double kSlideTime = 300;
constexpr Size kBox{400, 100};
constexpr double kButtonHeight = 100;

}  // namespace

void settingPage(App& app) {
  const ui::Sheet page(app, {.motion = ui::Motion::fromBottom,
                             .time = kSlideTime,
                             .distance = app.H + 70,
                             .filter = std::nullopt});
  const Group group = page.group();
  group.newRect({0, SH, W, app.H - SH}, ui::kBackground).swallowInput();
  ui::close(app, {.group = group, .green = true, .action = page.closer()});
  for (const double y : {app.H / 2 - 150, app.H / 2 + 50}) {
    ui::newRect(app, {.group = group,
                      .frame = {(W - kBox.width) / 2, y, kBox.width, kBox.height},
                      .edgeColor = ui::kHairline,
                      .action = [] {}});
  }
}

void slideAccontSetting(App& app) {
  const double height = app.H / 2 + 100;
  // The sheet rises by its own height.
  const ui::Sheet sheet(app, {.motion = ui::Motion::fromBottom,
                              .time = kSlideTime,
                              .distance = height,
                              .filter = Color::grey(0, 150)});
  const Group group = sheet.group();
  const Rect panel{0, app.H - height, W, height};
  group.newRect(panel, ui::kBackground).swallowInput();
  const double middle = panel.center().y;
  const auto button = [&](double top, const char* key, Action action) {
    ui::newRect(app, {.group = group,
                      .str = core::tr(app, key),
                      .frame = {25, top, W - 50, kButtonHeight},
                      .rounded = 16,
                      .edgeColor = ui::kHairline,
                      .fontSize = 30,
                      .fontColor = ui::kTextColor,
                      .action = std::move(action)});
  };
  // The profile button had no editor behind it, so it only closes the sheet.
  button(middle - 250, "Profile", sheet.closer());
  button(middle - 130, "SnsSettings", [&app, sheet] {
    sheet.close();
    settingPage(app);
  });
  button(middle - 10, "RegisterAndLogOut", [&app] {
    // A logout that asks and does nothing: only its lower box closes it.
    const ui::Sheet confirm(app, {.filter = Color::grey(0, 150)});
    const Group box = confirm.group();
    const Rect frame = Rect::around(app.screen().center(), {400, 500});
    box.newRect(frame).swallowInput();
    ui::newRect(app, {.group = box,
                      .frame = {frame.x + 50, frame.y + 50, 300, 150},
                      .edgeColor = ui::kHairline,
                      .action = [] {}});
    ui::newRect(app, {.group = box,
                      .frame = {frame.x + 50, frame.y + 280, 300, 150},
                      .edgeColor = ui::kHairline,
                      .action = confirm.closer()});
  });
  button(middle + 130, "Cancel", sheet.closer());
}

}  // namespace vx::notifications
