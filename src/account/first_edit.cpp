#include "account/first_edit.h"

#include "account/accounts.h"
#include "account/genre_setting_view.h"
#include "account/tutorial_view.h"
#include "contracts/users.h"
#include "core/library.h"
#include "core/scene_library.h"
#include "core/set_user_info.h"
#include "core/start_user_info.h"
#include "core/translations.h"
#include "core/vxanalysis.h"
#include "platform/display/scroll_view.h"
#include "ui/btn.h"
#include "ui/loading.h"
#include "ui/response_popup.h"
#include "ui/screen_helpers.h"

namespace vx::account {
namespace {

using core::tr;

constexpr int kLongestName = 30;
constexpr double kFormTop = ui::kTitleBarHeight + 48;
constexpr double kPanelHeight = 330;

}  // namespace

void FirstEdit::createScene(const Json& /*params*/) {
  const Group page = view();
  const double panelTop = app_.H - kPanelHeight;
  page.newImage("Images/account/welcomeBg.png").at(Anchor::topLeft, {}).setSize({W, app_.H});
  page.newImage("Images/account/logo.png").at(Anchor::center, {W / 2, panelTop * 0.2});
  page.newText({"Voxiro", 84, kWhite, true}).at(Anchor::center, {W / 2, panelTop * 0.2 + 124});
  ui::shrinkToWidth(Form::kWidth, page.newText({tr(app_, "account_Tagline"), 30, kWhite, true})
                                      .at(Anchor::center, {W / 2, panelTop * 0.2 + 204}));
  page.newImage("Images/account/friends.png").at(Anchor::bottomCenter, {W / 2, panelTop + 2});

  page.newRoundedRect({0, panelTop, W, kPanelHeight + 48}, 48);
  ui::newButton(app_, {.group = page,
                       .str = tr(app_, "account_GetStarted"),
                       .frame = {Form::kMargin, panelTop + 60, Form::kWidth, 96},
                       .action = [this] { askName(); }});
  ui::newButton(app_, {.group = page,
                       .str = tr(app_, "account_LogIn"),
                       .frame = {Form::kMargin, panelTop + 176, Form::kWidth, 96},
                       .style = ui::ButtonStyle::secondary,
                       .action = [this] { askLogin(); }});
}

void FirstEdit::willEnterScene(const Json& /*params*/) {
  // A link or a layout may name this scene too; it must not replace a running session.
  if (app_.userInfoData.signedIn()) {
    app_.timers().post(visit(), [this] { app_.get<core::SceneLibrary>().goHome(); });
    return;
  }
  app_.G.nowPage = Accounts::kFirstRunScene;
  app_.G.newAccount = true;
}

Ref<Form> FirstEdit::openForm(std::string_view titleKey) {
  formPage_.remove();
  formPage_ = ui::Sheet(app_, {.owner = visit(), .motion = ui::Motion::fromRight, .time = 230});
  const ui::PageView page = ui::newPageView(
      app_, {.group = formPage_.group(), .title = tr(app_, titleKey), .background = kWhite});
  return page.content.attach<Form>(app_, page.content, kFormTop);
}

void FirstEdit::askName() {
  const Ref<Form> form = openForm("account_GetStarted");
  form->addHeading("account_NameHeading");
  form->addNote("account_NameNote");
  const TextField field = form->addField("account_Name");
  form->addSubmit("Next", [this, form, field] {
    const std::string name = core::trim(field.text());
    if (name.empty()) return form->showError("account_NameMissing");
    if (core::utf8len(name) > kLongestName) return form->showError("account_NameTooLong");
    form->send({.url = "/account/create.php",
                .fields = {{"username", core::url_encode(name)}, {"language", app_.isLanguage}},
                .listener = [this, form](const core::ServerReply& reply) {
                  if (!accept(reply, *form)) return;
                  // The account exists now, and the pages that follow act in its name.
                  app_.get<core::SetUserInfo>().set(reply["profile"]);
                  askInterests(reply["profile"]);
                }});
  });
  field.setKeyboardFocus();
}

void FirstEdit::askLogin() {
  const Ref<Form> form = openForm("account_LogIn");
  form->addHeading("account_LogInHeading");
  form->addNote("account_LogInNote");
  const TextField alias = form->addField("account_UserId");
  const TextField password = form->addField("account_Password", true);
  form->addSubmit("account_LogIn", [this, form, alias, password] {
    if (core::trim(alias.text()).empty() || password.text().empty()) {
      return form->showError("account_LogInMissing");
    }
    form->send({.url = "/account/login.php",
                .fields = {{"alias", core::trim(alias.text())}, {"password", password.text()}},
                .listener = [this, form](const core::ServerReply& reply) {
                  if (accept(reply, *form)) app_.get<Accounts>().enterSession();
                }});
  });
  alias.setKeyboardFocus();
}

bool FirstEdit::accept(const core::ServerReply& reply, const Form& form) const {
  if (reply.succeeded() && app_.get<core::StartUserInfo>().store(reply["profile"])) return true;
  form.showError(reply.reason() == "wrong alias or password" ? "account_LogInWrong"
                                                             : "account_Failed");
  return false;
}

void FirstEdit::askInterests(const Json& profile) {
  // The account exists by now, so every way out of this page leads on.
  const Action goHome = [this] { askPopular(); };
  formPage_.remove();
  const ui::Sheet sheet(app_, {.owner = visit(), .motion = ui::Motion::none, .onClose = goHome});
  const ui::PageView page = ui::newPageView(app_, {.group = sheet.group(),
                                                   .title = tr(app_, "account_Interests"),
                                                   .back = ui::BackStyle::none,
                                                   .rightStr = tr(app_, "Skip"),
                                                   .rightAction = goHome,
                                                   .background = kWhite});
  Form intro(app_, page.content, kFormTop);
  intro.addHeading("account_InterestsHeading");
  intro.addNote("account_InterestsNote");

  const Group holder = page.content.newGroup().at({0, kFormTop + 140});
  const auto grid =
      holder.attach<GenreSettingView>(app_, holder, GenreSettingView::Type::first,
                                      profile["uid"].id<UserId>(), profile["token"].textOr());
  const auto save = [this, grid, goHome] {
    const Group loading = ui::loadingModal(app_, {.owner = visit()});
    grid->complete([this, loading, goHome](bool saved) {
      loading.removeSelf();
      if (saved) return goHome();
      ui::toast(app_, tr(app_, "account_Failed"));
    });
  };
  ui::newButton(app_, {.group = page.content,
                       .str = tr(app_, "Done"),
                       .frame = {Form::kMargin, app_.H - 160, Form::kWidth, Form::kRowHeight},
                       .action = save});
}

void FirstEdit::askPopular() {
  // Closing the interests page brings this one, which must not come twice.
  if (askedPopular_) return;
  askedPopular_ = true;
  const auto followed = std::make_shared<std::function<std::size_t()>>();
  const Action goHome = [&app = app_, followed] {
    const std::size_t count = *followed ? (*followed)() : 0;
    app.get<core::Vxanalysis>().event({.name = "A011", .status1 = static_cast<int>(count)});
    app.get<Accounts>().enterSession();
    app.get<TutorialView>().afterFirstRun();
  };
  const ui::Sheet sheet(
      app_, {.owner = visit(), .motion = ui::Motion::fromRight, .time = 230, .onClose = goHome});
  const ui::PageView page = ui::newPageView(app_, {.group = sheet.group(),
                                                   .title = tr(app_, "account_Popular"),
                                                   .back = ui::BackStyle::none,
                                                   .background = kWhite});
  Form intro(app_, page.content, kFormTop);
  intro.addHeading("account_PopularHeading");
  intro.addNote("account_PopularNote");

  const double listTop = kFormTop + 130;
  const Rect frame{0, listTop, W, app_.H - 180 - listTop};
  const ScrollView list(page.content, {.frame = frame});
  ui::loadingModal(app_, {.group = page.content, .frame = frame, .passTouches = true});
  *followed = app_.get<contracts::Users>().listPopularAccounts(list.content());
  // A line where the list is cut keeps its last row apart from the button below.
  page.content.newRect({0, frame.bottom(), W, 1}, ui::kHairline);
  ui::newButton(app_, {.group = page.content,
                       .str = tr(app_, "Next"),
                       .frame = {Form::kMargin, app_.H - 160, Form::kWidth, Form::kRowHeight},
                       .action = goHome});
}

}  // namespace vx::account
