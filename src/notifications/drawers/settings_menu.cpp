#include "notifications/drawers/settings_menu.h"

#include "account/genre_setting_view.h"
#include "account/login_page.h"
#include "core/session.h"
#include "core/translations.h"
#include "core/vxanalysis.h"
#include "recording/rec_button.h"
#include "recording/record_popups.h"
#include "ui/btn.h"
#include "ui/loading.h"
#include "ui/menu.h"
#include "ui/page_view.h"
#include "ui/response_popup.h"

namespace vx::notifications {
namespace {

using core::tr;

void openMicrophone(App& app) {
  app.get<core::Vxanalysis>().session("setting_mic");
  recording::recordSettingPopup(app, app.get<core::Session>().lifetime(),
                                [&app] { app.get<recording::RecButton>().changeBtn(); });
}

void openInterests(App& app) {
  using account::GenreSettingView;
  const ui::Sheet sheet(app, {.motion = ui::Motion::fromRight, .time = sceneTimer[0]});
  const ui::PageView page = ui::newPageView(app, {.group = sheet.group(),
                                                  .title = tr(app, "account_Interests"),
                                                  .backAction = sheet.closer()});
  const Group holder = page.content.newGroup().at({0, page.body.y + 60});
  const auto grid = holder.attach<GenreSettingView>(app, holder, GenreSettingView::Type::update,
                                                    app.userInfoData.id, app.userInfoData.token);
  const Action save = [&app, sheet, grid] {
    const Group loading = ui::loadingModal(app, {.owner = sheet.lifetime()});
    grid->complete([&app, sheet, loading](bool saved) {
      loading.removeSelf();
      if (saved) return sheet.close();
      ui::toast(app, tr(app, "account_Failed"));
    });
  };
  ui::newButton(app, {.group = page.content,
                      .str = tr(app, "Done"),
                      .frame = {40, app.H - 160, W - 80, 88},
                      .action = save});
}

}  // namespace

void openSettingsMenu(App& app) {
  ui::newMenu(
      app, app.get<core::Session>().lifetime(),
      {{.str = tr(app, "RegisterAndLogOut"), .action = [&app] { account::openLoginPage(app); }},
       {.str = tr(app, "MicrophoneSettings"), .action = [&app] { openMicrophone(app); }},
       {.str = tr(app, "account_Interests"), .action = [&app] { openInterests(app); }},
       {.str = tr(app, "OtherSettings"), .action = [&app] { notBuiltYet("settings hub", app); }}});
}

}  // namespace vx::notifications
