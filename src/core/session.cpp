#include "core/session.h"

#include "contracts/account.h"

namespace vx::core {

void Session::logout() {
  logoutActions();
  scope_.renew();
  app_.files().deleteDocument(app_.config.userInfoDataFile);
  app_.userInfoData = {};
  app_.G = {};
}

void guestPermission(App& app, const Action& action) {
  if (app.userInfoData.registered()) {
    action();
  } else {
    app.get<contracts::Account>().showGuestPopup();
  }
}

}  // namespace vx::core
