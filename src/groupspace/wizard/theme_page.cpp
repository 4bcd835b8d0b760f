#include "groupspace/wizard/theme_page.h"

#include "core/downloads.h"
#include "core/library.h"
#include "core/translations.h"
#include "core/vxnetwork.h"
#include "platform/display/scroll_view.h"
#include "ui/loading.h"
#include "ui/page_view.h"
#include "ui/userimage.h"

namespace vx::groupspace {
namespace {

constexpr int kColumns = 3;
constexpr double kCellSize = 200;
constexpr double kColumnStep = 205;  // left edges at 15, 220 and 425
constexpr double kRowStep = 200;
constexpr double kGridLeft = 15;
constexpr double kCaptionHeight = 80;
constexpr double kFadeTime = 1500;

void drawTheme(App& app, const Group& cell, const Json& style) {
  cell.newRoundedRect({0, 0, kCellSize, kCellSize}, 24, ui::rgbFunction(5));
  const Group thumbnail = cell.newGroup().faded(0);
  app.get<core::Downloads>().checkDownload(
      cell.lifetime(), style["edit_bgi"].textOr(), [&app, thumbnail](const core::Download& file) {
        if (!file.ok) return;
        ui::newCenterSquare(app, {.group = thumbnail, .image_url = file.name, .size = kCellSize});
        thumbnail.transitionTo({.time = kFadeTime, .alpha = 1, .easing = Easing::outQuint});
      });

  constexpr Rect kLabel{12, kCellSize - 52, kCellSize - 24, 40};
  cell.newRoundedRect(kLabel, kLabel.height / 2, kWhite.withAlpha(220));
  cell.newText({core::textTruncate(app, style["name"].textOr(), "...", kLabel.width - 16, 22), 22,
                ui::kTextColor})
      .at(kLabel.center());
}

void drawGrid(App& app, const Group& grid, double top, const Json& styles,
              const ThemeListener& choose) {
  int index = 0;
  for (const Json& style : styles.items()) {
    const int id = style["id"].intOr();
    if (id <= 0) continue;
    const Group cell = grid.newGroup().named("theme").at(
        {kGridLeft + index % kColumns * kColumnStep, top + index / kColumns * kRowStep});
    ++index;
    drawTheme(app, cell, style);
    cell.onTap([choose, id, name = style["name"].textOr()] { choose(id, name); });
  }
}

}  // namespace

Group showThemePage(App& app, const ui::Sheet& sheet, ThemeListener onChosen, double above,
                    StylesFetch fetch) {
  const ui::PageView page = ui::newPageView(
      app,
      {.group = sheet.group(), .title = core::tr(app, "Spacetheme"), .backAction = sheet.closer()});
  const Group grid = ScrollView(page.content, {.frame = page.body, .endPadding = 20}).content();
  grid.newText({core::tr(app, "Defaults"), 26, ui::kSubTextColor, true})
      .at(Anchor::centerLeft, {24, above + kCaptionHeight / 2});
  const Group loading = ui::loadingModal(app, {.group = page.content, .frame = page.body});

  const ThemeListener choose = [sheet, onChosen](int id, const std::string& name) {
    onChosen(id, name);
    sheet.close();
  };
  const StylesListener draw = sheet.lifetime().guard(
      [&app, grid, above, loading, choose](const std::optional<core::ServerReply>& reply) {
        loading.removeSelf();
        if (reply) drawGrid(app, grid, above + kCaptionHeight, (*reply)["style"], choose);
      });
  if (!fetch) {
    fetch = [&app, owner = sheet.lifetime()](const StylesListener& listener) {
      app.get<core::Vxnetwork>().networkRequest2(
          owner, {.url = "/style/get_all_background.php",
                  .fields = core::userFields(app),
                  .listener = [listener](const core::ServerReply& reply) { listener(reply); },
                  .gaveUp = [listener] { listener(std::nullopt); }});
    };
  }
  app.timers().performWithDelay(sheet.lifetime(), sceneTimer[0], [fetch, draw] { fetch(draw); });
  return grid;
}

}  // namespace vx::groupspace
