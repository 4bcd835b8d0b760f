#include "account/accounts.h"

#include "account/guest_popup.h"
#include "core/scene_library.h"
#include "core/session.h"
#include "core/start_user_info.h"
#include "core/translations.h"
#include "ui/vxpopup.h"

namespace vx::account {

using core::tr;

void Accounts::enterSession() {
  app_.G.newAccount = false;
  app_.get<core::StartUserInfo>().request();
  app_.scenes().removeAll();
  app_.get<core::Session>().login();
}

void Accounts::logout() {
  // The scenes go first, while they can still take their leave in the user's name.
  app_.stage().dismissKeyboard();
  app_.scenes().clear();
  app_.get<core::Session>().logout();
  app_.stage().overlay().removeChildren();
  app_.get<core::BackLibrary>().initFunc();
  app_.get<core::SceneLibrary>().sceneTable.clear();
  // The deal journal stays: each entry names its user, and waits for that user's next sign-in.
  app_.scenes().gotoScene(kFirstRunScene);
}

void Accounts::showGuestPopup() { guestPopup(app_); }

void Accounts::showFrozenNotice() {
  if (frozenNotice_) return;
  frozenNotice_ = ui::showDialog(app_, {.icon = "Images/account/frozen.png",
                                        .title = tr(app_, "account_FrozenTitle"),
                                        .message = tr(app_, "account_FrozenText"),
                                        .buttons = {{tr(app_, "Close"), ui::ButtonStyle::quiet}}});
}

void Accounts::blockInvalidToken() {
  if (tokenBlock_) return tokenBlock_.toFront();
  tokenBlock_ = ui::showDialog(
      app_, {.icon = "Images/account/expired.png",
             .title = tr(app_, "account_ExpiredTitle"),
             .message = tr(app_, "account_ExpiredText"),
             .buttons = {{.str = tr(app_, "account_LogInAgain"), .action = [this] { logout(); }}},
             .cancellable = false});
}

}  // namespace vx::account
