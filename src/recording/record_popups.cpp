#include "recording/record_popups.h"

#include <memory>

#include "core/back_library.h"
#include "core/translations.h"
#include "platform/display/scroll_view.h"
#include "recording/record_setting_view.h"
#include "ui/btn.h"
#include "ui/page_view.h"
#include "ui/palette.h"
#include "ui/screen_helpers.h"
#include "ui/vxpopup.h"

namespace vx::recording {
namespace {

constexpr Color kDark = Color::grey(0, 220);
constexpr double kReplyOffset = 100;

// The time-over popup's settings key: its picture at the left, its words right of the middle.
constexpr double kLimitIconX = -205;
constexpr double kLimitLabelX = 25;
constexpr double kLimitLabelWidth = 400;

// The Japanese title, with its picture, stands a little left of the middle.
double settingsTitleShift(const App& app) {
  return app.isLanguage.empty() || app.isLanguage == "ja" ? -40 : 0;
}

// It has no back entry: the caller saves its own.
ui::Sheet newDarkSheet(App& app, Lifetime owner) {
  return {app,
          {.owner = std::move(owner), .filter = kDark, .backEntry = false, .holdAutoPlay = true}};
}

void addLine(App& app, const Group& box, const char* key, double y, TextOptions look) {
  look.text = core::tr(app, key);
  ui::shrinkToWidth(W - 180, box.newText(std::move(look)).at({0, y}));
}

}  // namespace

SwitchPopup startTalk(App& app, const SwitchPopupOptions& options) {
  const ui::Sheet sheet = newDarkSheet(app, options.owner);
  app.get<core::BackLibrary>().save(sheet.lifetime(), options.onCancel);
  const Group group = sheet.group();
  const double offset = app.G.replyID ? kReplyOffset : 0;
  const RecIndicator indicator(app,
                               {.group = group, .hint = "Recording_StartToTalk", .offset = offset});

  // Start and Cancel are grey keys with coloured words; Start turns into Stop at its first touch.
  const auto addButton = [&](const char* key, double y, Action action) {
    return ui::newRect(app, {.group = group,
                             .str = core::tr(app, key),
                             .frame = {90, SH + y + offset, W - 180, 90},
                             .rounded = 2,
                             .color = {220, 224, 226},
                             .pushedColor = Color{180, 180, 180},
                             .fontSize = 26,
                             .fontColor = ui::rgbFunction(1),
                             .bold = true,
                             .action = std::move(action)});
  };
  const ui::RectButton startStop = addButton("Recording_Start", 330, nullptr);
  startStop.named("startStop");
  auto stopping = std::make_shared<bool>(false);
  startStop.onTap([&app, startStop, stopping, onStart = options.onStart, onStop = options.onStop] {
    if (*stopping) return onStop();
    *stopping = true;
    startStop.label.setText(core::tr(app, "Recording_Stop"));
    startStop.label.setTextColor(ui::rgbFunction(16));
    onStart();
  });
  addButton("Cancel", 440, options.onCancel);
  if (options.onSettings) {
    ui::newText(app, {.group = group,
                      .str = core::tr(app, "MicrophoneSettings"),
                      .position = {W / 2, SH + 580 + offset},
                      .fontSize = 24,
                      .action = options.onSettings});
  }
  return {sheet, indicator};
}

void timeOverPopup(App& app, const TimeOverOptions& options) {
  const ui::Sheet sheet = newDarkSheet(app, options.owner);
  const auto closeAnd = [sheet](Action action) {
    return [sheet, action] {
      sheet.close();
      action();
    };
  };
  app.get<core::BackLibrary>().save(sheet.lifetime(), closeAnd(options.onCancel));

  const Group box = ui::vxpopup::create(
      app, {.group = sheet.group(), .size = {W - 60, 410}, .position = {W / 2, app.H / 2 - 65}});
  addLine(app, box, "ItCantRecordAnyMore", -140,
          {.size = 33, .color = ui::kTextColor, .bold = true});
  addLine(app, box, "WhatWouldDo", -88, {.size = 33, .color = ui::kSubTextColor});
  if (options.onSettings) {
    // The way to a longer limit: its picture and its words on a pale key.
    const Group settings = ui::newPushImage(app, {.group = box,
                                                  .image = "Images/icon/recordOverBg.png",
                                                  .focus = Point{0, 10},
                                                  .action = options.onSettings});
    settings.newImage("Images/ver3_image/recodinLimit.png").at({kLimitIconX, 10});
    const Text label = settings.newText({.text = core::tr(app, "MicrophoneUpdate"),
                                         .size = 26,
                                         .color = ui::kDarkGreen,
                                         .bold = true});
    ui::shrinkToWidth(kLimitLabelWidth, label.at({kLimitLabelX, 10}));
  }
  constexpr Size kButton{250, 82};
  ui::newButton(app, {.group = box,
                      .str = core::tr(app, "Cancel"),
                      .frame = Rect::around({-132, 108}, kButton),
                      .style = ui::ButtonStyle::quiet,
                      .action = closeAnd(options.onCancel)});
  ui::newButton(app, {.group = box,
                      .str = core::tr(app, "Post_2"),
                      .frame = Rect::around({132, 108}, kButton),
                      .action = closeAnd(options.onPost)});
}

void tooShortPopup(App& app, Lifetime owner, Action onClosed) {
  const ui::Sheet sheet(app, {.owner = std::move(owner),
                              .filter = kDark,
                              .holdNotices = false,
                              .onClosed = std::move(onClosed)});
  const Group box = ui::vxpopup::create(
      app, {.group = sheet.group(), .size = {W - 130, 270}, .position = {W / 2, app.H / 2 + SH}});
  box.newImage("Images/icon/errorIcon1.png").at({0, -42});
  addLine(app, box, "TooShort", 68, {.size = 30, .color = {191, 43, 39}, .bold = true});
  app.timers().performWithDelay(sheet.lifetime(), 1000, sheet.closer());
}

ui::Sheet recordSettingPopup(App& app, Lifetime owner, Action onClose) {
  const ui::Sheet sheet(app, {.owner = std::move(owner),
                              .motion = ui::Motion::fromBottom,
                              .time = sceneTimer[1],
                              .holdAutoPlay = true,
                              .onShown =
                                  [&app] {
                                    if (HostPage::now(app).isHome())
                                      app.G.filter_bar.setVisible(true);
                                  },
                              .onClose = std::move(onClose)});
  const ui::PageView page = ui::newPageView(app, {.group = sheet.group(),
                                                  .title = core::tr(app, "MicrophoneSettings"),
                                                  .icon = "Images/icon/recordSetting.png",
                                                  .titleSize = 40,
                                                  .titleShift = settingsTitleShift(app),
                                                  .back = ui::BackStyle::cross,
                                                  .backAction = sheet.closer(),
                                                  .background = kWhite});
  // The view scrolls under the title bar, which stands above it.
  const ScrollView scroll(page.content, {.frame = {0, 0, W, app.H}});
  newRecordSettingView(app, scroll.content());
  return sheet;
}

}  // namespace vx::recording
