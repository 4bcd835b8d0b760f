#include "account/guest_popup.h"

#include "account/accounts.h"
#include "core/translations.h"
#include "ui/vxpopup.h"

namespace vx::account {
namespace {

// The guest's file stays until a new account replaces it, so changing one's mind loses nothing.
void goToFirstRun(App& app) {
  const auto stored = app.files().readText(app.config.userInfoDataFile);
  app.get<Accounts>().logout();
  if (stored) app.files().writeText(app.config.userInfoDataFile, *stored);
}

}  // namespace

void guestPopup(App& app, Action cancelAction) {
  if (app.userInfoData.registered()) return;
  if (app.userInfoData.status != "0") return goToFirstRun(app);
  ui::showDialog(
      app, {.icon = "Images/account/guest.png",
            .title = core::tr(app, "account_GuestTitle"),
            .buttons = {{.str = core::tr(app, "account_GuestRegister"),
                         .action = [&app] { goToFirstRun(app); }},
                        {core::tr(app, "account_NotNow"), ui::ButtonStyle::quiet, cancelAction}},
            .onCancel = cancelAction});
}

}  // namespace vx::account
