#include "recording/record_popups.h"

#include "core/back_library.h"
#include "core/translations.h"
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

  const auto addButton = [&](const char* key, double y, ui::ButtonStyle style, Action action) {
    return ui::newButton(app, {.group = group,
                               .str = core::tr(app, key),
                               .frame = {90, SH + y + offset, W - 180, 90},
                               .style = style,
                               .action = std::move(action)});
  };
  const Group stop = addButton("Recording_Stop", 330, ui::ButtonStyle::danger, options.onStop);
  stop.setVisible(false);
  const Group start = addButton("Recording_Start", 330, ui::ButtonStyle::primary, nullptr);
  start.onTap([start, stop, onStart = options.onStart] {
    start.setVisible(false);
    stop.setVisible(true);
    onStart();
  });
  addButton("Cancel", 440, ui::ButtonStyle::quiet, options.onCancel);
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
    ui::newPushImage(app, {.group = box,
                           .image = "Images/icon/recordOverBg.png",
                           .focus = Point{0, 10},
                           .action = options.onSettings});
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
                                                  .back = ui::BackStyle::cross,
                                                  .backAction = sheet.closer(),
                                                  .background = kWhite});
  newRecordSettingView(app, page.content);
  return sheet;
}

}  // namespace vx::recording
