#include "groupspace/wizard/group_wizard.h"

#include "groupspace/closespace_model.h"
#include "groupspace/list/closespacelist_model.h"
#include "groupspace/wizard/edited_thread.h"
#include "ui/loading.h"

namespace vx::groupspace {

void inviteAndEnter(App& app, const ui::Sheet& wizard, const GroupSpaceRecord& group,
                    const std::vector<UserId>& members) {
  app.get<ClosespacelistModel>().updateRequired = true;
  if (wizard) ui::loadingModal(app, {.passTouches = true, .owner = wizard.lifetime()});
  sendInvitation(app, app.lifetime(), group.sid, members,
                 [&app, wizard, group](const InviteReply& reply) {
                   if (wizard) {
                     wizard.close();
                     enterGroup(app, group, Effect::fromRight, 0);
                   }
                   reportInvitation(app, reply, group.sid);
                 });
}

GroupWizard::GroupWizard(App& app, const Wizard& wizard)
    : app_(app),
      wizard_(wizard),
      page_(app, wizard.sheet(), [this](const std::vector<UserId>& members) { create(members); }) {
  wizard.logPage("member");
  // The member page is the whole wizard here, so closing the one closes the other.
  app.get<WizardHooks>().memberPage.set(wizard.sheet().lifetime(), wizard.sheet().closer());
}

void GroupWizard::create(const std::vector<UserId>& members) {
  const auto created = [&app = app_, sheet = wizard_.sheet(), members](const Json& reply) {
    if (const auto group = GroupSpaceRecord::read(reply))
      inviteAndEnter(app, sheet, *group, members);
  };
  wizard_.create({{"type", Wizard::kNormalTheme}, {"bgm", 1}}, created,
                 [this] { page_.unblock(); });
}

}  // namespace vx::groupspace
