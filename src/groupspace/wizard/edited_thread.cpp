#include "groupspace/wizard/edited_thread.h"

#include "groupspace/wizard/full_group_wizard.h"
#include "groupspace/wizard/group_wizard.h"
#include "groupspace/wizard/open_space_wizard.h"

namespace vx::groupspace {

void createEditedThread(App& app) {
  enterEditedTherad(
      app, Wizard(app, app.G.editThread == kNewOpenSpace ? Wizard::kOpenSpace : Wizard::kGroup));
}

void enterEditedTherad(App& app, const Wizard& wizard) {
  if (app.G.editThread == kNewOpenSpace) {
    wizard.sheet().group().attach<OpenSpaceWizard>(app, wizard);
  } else if (app.G.editThread == kNewFullGroup) {
    wizard.sheet().group().attach<FullGroupWizard>(app, wizard);
  } else {
    wizard.sheet().group().attach<GroupWizard>(app, wizard);
  }
}

void showMemberPage(App& app) { app.get<WizardHooks>().memberPage(); }

}  // namespace vx::groupspace
