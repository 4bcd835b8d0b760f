#include "groupspace/wizard/open_space_wizard.h"

#include "contracts/sharing.h"
#include "core/library.h"
#include "core/session.h"
#include "core/translations.h"
#include "groupspace/wizard/edited_thread.h"
#include "groupspace/wizard/form_row.h"
#include "groupspace/wizard/info_page.h"
#include "groupspace/wizard/theme_page.h"
#include "openspace/list/openspacelist_model.h"
#include "openspace/openspace_cache.h"
#include "openspace/room/openspace_model.h"
#include "ui/empty_state.h"
#include "ui/loading.h"
#include "ui/vxpopup.h"

namespace vx::groupspace {
namespace {

double rowTop(int index) { return kSpaceNameBox.bottom() + 32 + index * kFormRowHeight; }

void spaceCreated(App& app, const ui::Sheet& wizard, const Json& reply) {
  app.get<openspace::OpenspacelistModel>().updateRequired = true;
  const auto space = openspace::OpenSpaceRecord::read(reply);
  if (!wizard || !space) return;
  wizard.close();
  app.get<openspace::LiveSpaces>().setData(*space);
  announceSpace(app, *space, reply["space_url"].textOr(),
                [&app] { return app.G.editThread == kNewOpenSpace; });
}

}  // namespace

void announceSpace(App& app, const openspace::OpenSpaceRecord& space, const std::string& url,
                   std::function<bool()> stillWanted) {
  const Action enter = [&app, space, stillWanted] {
    if (!stillWanted()) return;
    auto& cache = app.get<openspace::OpenspaceCache>();
    cache.notificationData[space.sid] = true;
    cache.enter(space, 0);
  };
  const auto announce = [&app, space, url, enter] {
    app.get<contracts::Sharing>().createPopup(app.get<core::Session>().lifetime(),
                                              {.type = "openspace",
                                               .status = space.sid.value,
                                               .space_name = space.title,
                                               .space_url = url,
                                               .action = enter});
  };
  // Once the form has gone.
  app.timers().performWithDelay(app.get<core::Session>().lifetime(), 2 * sceneTimer[1], announce);
}

OpenSpaceWizard::OpenSpaceWizard(App& app, const Wizard& wizard)
    : app_(app),
      wizard_(wizard),
      page_(wizard.formPage("NewSpace")),
      nameBox_(app, page_.content, {.frame = kSpaceNameBox, .hint = nameHint(app, "SpaceName")}) {
  ui::newNextButton(
      app,
      {.bar = page_.titleBarGroup, .str = core::tr(app, "Done2"), .action = [this] { check(); }});
  themeRow_ = addRow(0, "styleIcon", [this] {
    showThemePage(app_, wizard_.openPage("style"),
                  [this](int id, const std::string& name) { setTheme(id, name); });
  });
  detailRow_ = addRow(1, "detailIcon", [this] { openDetailPage(); });
  setTheme(Wizard::kNormalTheme, core::tr(app, "Normal"));
  setRowText(detailRow_, core::tr(app, "Spaceinfo"), ui::kSubTextColor);
}

Text OpenSpaceWizard::addRow(int index, const std::string& icon, Action action) const {
  return addFormRow(app_, page_.content, rowTop(index), icon, std::move(action)).text;
}

void OpenSpaceWizard::setRowText(const Text& row, const std::string& text, Color color,
                                 std::optional<double> cutSize) const {
  groupspace::setRowText(app_, row, text, color, cutSize);
}

void OpenSpaceWizard::setTheme(int id, const std::string& name) {
  theme_ = id;
  setRowText(themeRow_, core::tr(app_, "Theme") + name, ui::kTextColor);
}

void OpenSpaceWizard::openDetailPage() {
  showDetailPage(app_, wizard_.openPage("detail"), detailDraft_, detail_, detailRow_);
}

void OpenSpaceWizard::check() {
  app_.stage().dismissKeyboard();
  if (submitting_) return;
  const int nameLength = core::utf8len(nameBox_.name());
  const bool namePasses = nameLength > 0 && nameLength <= kLongestSpaceName;
  const bool detailPasses = core::utf8len(detail_.value_or("")) <= kLongestSpaceInfo;
  if (!namePasses) {
    nameBox_.showError(
        core::tr(app_, nameLength == 0 ? "PleaseInputSpacename" : "Spacename_CharactersOrLess"));
  }
  if (!detailPasses) setRowText(detailRow_, core::tr(app_, "Spaceinfo_CharactersOrLess"), ui::kRed);
  if (!namePasses || !detailPasses) return;

  ui::showDialog(app_,
                 {.owner = wizard_.sheet().lifetime(),
                  .message = core::tr(app_, "NewSpaceEndsTheOldOne"),
                  .messageSize = 30,
                  .buttons = {{.str = core::tr(app_, "Cancel"), .style = ui::ButtonStyle::quiet},
                              {.str = core::tr(app_, "Done2"), .action = [this] { submit(); }}}});
}

void OpenSpaceWizard::submit() {
  submitting_ = true;
  const Group loading = ui::loadingModal(app_, {.owner = wizard_.sheet().lifetime()});
  std::optional<std::string> detail;
  if (detail_) detail = core::url_encode(*detail_);
  wizard_.create(
      {{"title", core::url_encode(nameBox_.name())},
       {"detail", detail},
       {"type", theme_},
       {"bgm", 1},
       {"permission", 0},
       {"pubdate", 0}},
      [&app = app_, sheet = wizard_.sheet()](const Json& reply) {
        spaceCreated(app, sheet, reply);
      },
      [this, loading] {
        loading.removeSelf();
        submitting_ = false;
      });
}

}  // namespace vx::groupspace
