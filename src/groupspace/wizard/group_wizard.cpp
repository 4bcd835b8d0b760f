#include "groupspace/wizard/group_wizard.h"

#include "core/translations.h"
#include "groupspace/closespace_model.h"
#include "groupspace/list/closespacelist_model.h"
#include "ui/loading.h"
#include "ui/response_popup.h"

namespace vx::groupspace {
namespace {

void reportInvitation(App& app, const InviteReply& reply, SpaceId created) {
  using Result = InviteReply::Result;
  if (reply.result == Result::tooMuch) {
    ui::toast(app, ui::Toast::tooManyMembers);
  } else if (reply.result != Result::invited) {
    ui::toast(app, core::tr(app, "InvitationFailed"));
  } else if (reply.sid && reply.sid != created) {
    ui::toast(app, ui::Toast::groupCreated);
  }
}

// A group whose wizard has been closed still gets its members, but is not entered.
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

}  // namespace

GroupWizard::GroupWizard(App& app, const Wizard& wizard)
    : app_(app),
      wizard_(wizard),
      page_(ui::newPageView(app, {.group = wizard.sheet().group(),
                                  .backAction = wizard.sheet().closer(),
                                  .rightStr = core::tr(app, "Done"),
                                  .rightAction = [this] { done(); }})),
      counter_(app, page_.titleBarGroup) {
  wizard.logPage("member");
  counter_.refresh();
  app.timers().performWithDelay(wizard.sheet().lifetime(), sceneTimer[0], [this] { load(); });
}

void GroupWizard::load() {
  app_.G.userListType = "select";
  list_ = app_.get<contracts::MemberPicker>().request(
      {.group = page_.content, .frame = page_.body, .onCount = [this] { counter_.refresh(); }});
}

void GroupWizard::done() {
  if (submitting_ || !list_) return;
  const std::vector<UserId> members = list_->tab().chosen();
  if (counter_.isOverLimit()) {
    ui::toast(app_, ui::Toast::tooManyMembers);
    return;
  }
  if (members.empty()) {
    ui::responsePopup(app_, {.type = ui::Toast::twoLines,
                             .text = core::tr(app_, "NoUserChosen"),
                             .subText = core::tr(app_, "NoUserChosen_2")});
    return;
  }
  submitting_ = true;
  const auto created = [&app = app_, sheet = wizard_.sheet(), members](const Json& reply) {
    if (const auto group = GroupSpaceRecord::read(reply))
      inviteAndEnter(app, sheet, *group, members);
  };
  wizard_.create({{"type", Wizard::kNormalTheme}, {"bgm", 1}}, created,
                 [this] { submitting_ = false; });
}

}  // namespace vx::groupspace
