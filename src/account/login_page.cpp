#include "account/login_page.h"

#include "account/accounts.h"
#include "account/form.h"
#include "contracts/sharing.h"
#include "core/library.h"
#include "core/translations.h"
#include "ui/btn.h"
#include "ui/loading.h"
#include "ui/menu.h"
#include "ui/page_view.h"
#include "ui/response_popup.h"
#include "ui/screen_helpers.h"
#include "ui/userimage.h"

namespace vx::account {
namespace {

using core::tr;

constexpr int kShortestPassword = 6;
constexpr int kLongestPassword = 128;
constexpr Rect kUserCard{24, ui::kTitleBarHeight + 24, W - 48, 152};
constexpr Rect kPasswordCard{24, kUserCard.bottom() + 20, W - 48, 560};
constexpr Rect kLogOutRow{24, kPasswordCard.bottom() + 20, W - 48, Form::kRowHeight};

class LoginPage {
 public:
  LoginPage(App& app, const Group& page, Action ended)
      : app_(app), page_(page), ended_(std::move(ended)) {
    drawUser();
    ui::newCard(page, kPasswordCard);
    ui::newRect(app, {.group = page,
                      .str = tr(app, "account_LogOut"),
                      .frame = kLogOutRow,
                      .rounded = ui::kCardRadius,
                      .edgeColor = ui::kHairline,
                      .fontSize = 30,
                      .fontColor = ui::kRed,
                      .action = [this] { askLogout(); }});
    checkPassword();
  }

 private:
  void drawUser() const {
    const UserInfoData& user = app_.userInfoData;
    const double middle = kUserCard.center().y;
    constexpr double kLeft = Form::kMargin + ui::kIconSize + 24;
    constexpr double kRoom = W - Form::kMargin - kLeft;
    ui::newCard(page_, kUserCard);
    ui::newCircle(app_, {.group = page_,
                         .image_url = user.userImageUrl,
                         .position = {Form::kMargin, middle - ui::kIconSize / 2},
                         .notBackground = true});
    const std::string name = core::textTruncate(app_, user.username, "…", kRoom, 32, true);
    page_.newText({name, 32, ui::kTextColor, true}).at(Anchor::centerLeft, {kLeft, middle - 22});
    const std::string id = tr(app_, "account_UserId") + ": " + user.alias;
    ui::shrinkToWidth(
        kRoom,
        page_.newText({id, 26, ui::kDarkGreen, true}).at(Anchor::centerLeft, {kLeft, middle + 24}));
  }

  // Empties the lower card.
  Group newState() {
    state_.removeSelf();
    return state_ = page_.newGroup();
  }

  void checkPassword() {
    ui::newSpinner(app_, {.group = newState(), .position = kPasswordCard.center()});
    app_.get<core::Vxnetwork>().networkRequest2(state_.lifetime(),
                                                {.url = "/account/check_pass.php",
                                                 .fields = core::userFields(app_),
                                                 .listener =
                                                     [this](const core::ServerReply& reply) {
                                                       if (!reply.succeeded()) return showFailure();
                                                       if (reply["registered"].truthy())
                                                         return showRegistered();
                                                       showRegistration();
                                                     },
                                                 .gaveUp = [this] { showFailure(); }});
  }

  void showMessage(const char* picture, const char* titleKey, const char* textKey) {
    const Point center = kPasswordCard.center();
    newState().newImage(picture).at(Anchor::center, center - Point(0, 120));
    state_.newText({tr(app_, titleKey), 32, ui::kTextColor, true}).at(Anchor::center, center);
    state_
        .newText({tr(app_, textKey), 25, ui::kSubTextColor, false, Form::kWidth, 0, Align::center})
        .at(Anchor::topCenter, center + Point(0, 40));
  }

  void showFailure() {
    showMessage("Images/background/networkError.png", "ConnectionError",
                "PleaseRefreshInBetterReception");
    ui::newButton(app_, {.group = state_,
                         .str = tr(app_, "TryAgain"),
                         .frame = Rect::around(kPasswordCard.center() + Point(0, 190), {320, 80}),
                         .action = [this] { checkPassword(); }});
  }

  void showRegistered() {
    registered_ = true;
    showMessage("Images/account/registered.png", "account_Registered", "account_RegisteredText");
  }

  void showRegistration() {
    const Group state = newState();
    const Ref<Form> form = state.attach<Form>(app_, state, kPasswordCard.y + 32);
    form->addHeading("account_RegisterHeading");
    form->addNote("account_RegisterNote");
    const TextField password = form->addField("account_NewPassword", true);
    const TextField again = form->addField("account_PasswordAgain", true);
    form->addSubmit("account_Register", [this, form, password, again] {
      const int length = core::utf8len(password.text());
      if (length < kShortestPassword) return form->showError("account_PasswordShort");
      if (length > kLongestPassword) return form->showError("account_PasswordLong");
      if (password.text() != again.text()) return form->showError("account_PasswordsDiffer");
      form->send({.url = "/account/register_pass.php",
                  .fields = core::userFields(app_, {{"password", password.text()}}),
                  .listener = [this, form](const core::ServerReply& reply) {
                    if (reply.succeeded()) {
                      // The banner that follows a registration is fetched ahead.
                      app_.get<contracts::Sharing>().getSharePageData("firsrEditNotice");
                      return showRegistered();
                    }
                    if (reply.reason() == "already registered") return checkPassword();
                    form->showError("account_Failed");
                  }});
    });
  }

  void askLogout() {
    // Without a password there would be no way back into the account.
    if (!registered_) {
      ui::responsePopup(app_,
                        {.type = ui::Toast::threeLines,
                         .text = tr(app_, "account_LogOutRefused2"),
                         .tText = tr(app_, "account_LogOutRefused1"),
                         .bText = tr(app_, "account_LogOutRefused3"),
                         .size = 28,
                         .duration = 2000,
                         // Over the button that was tapped, so the fields it asks for stay in view.
                         .position = kLogOutRow.center()});
      return;
    }
    const auto logOut = [this] {
      if (ended_) ended_();
      app_.get<Accounts>().logout();
    };
    ui::newMenu(
        app_, page_.lifetime(),
        {{.str = tr(app_, "account_LogOutAsk"), .fontSize = 28, .fontColor = ui::kSubTextColor},
         {.str = tr(app_, "account_LogOut"), .fontColor = ui::kRed, .action = logOut}});
  }

  App& app_;
  Group page_;
  Action ended_;
  Group state_;
  bool registered_ = false;
};

}  // namespace

ui::Sheet openLoginPage(App& app, Action ended) {
  const ui::Sheet sheet(
      app, {.motion = ui::Motion::fromRight, .time = sceneTimer[0], .holdAutoPlay = true});
  const ui::PageView page = ui::newPageView(
      app,
      {.group = sheet.group(), .title = tr(app, "account_Account"), .backAction = sheet.closer()});
  page.content.attach<LoginPage>(app, page.content, std::move(ended));
  return sheet;
}

}  // namespace vx::account
