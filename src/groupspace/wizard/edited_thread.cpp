#include "groupspace/wizard/edited_thread.h"

#include "groupspace/wizard/group_wizard.h"
#include "groupspace/wizard/open_space_wizard.h"

namespace vx::groupspace {

void createEditedThread(App& app) {
  if (app.G.editThread == kNewOpenSpace) {
    const Wizard wizard(app, Wizard::kOpenSpace);
    wizard.sheet().group().attach<OpenSpaceWizard>(app, wizard);
  } else {
    const Wizard wizard(app, Wizard::kGroup);
    wizard.sheet().group().attach<GroupWizard>(app, wizard);
  }
}

}  // namespace vx::groupspace
