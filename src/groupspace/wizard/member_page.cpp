#include "groupspace/wizard/member_page.h"

#include "core/translations.h"
#include "ui/response_popup.h"

namespace vx::groupspace {

MemberPage::MemberPage(App& app, const ui::Sheet& sheet, Listener onChosen, ui::BackStyle back,
                       MemberPageOptions options)
    : app_(app),
      page_(ui::newPageView(app, {.group = sheet.group(),
                                  .back = back,
                                  .backAction = sheet.closer(),
                                  .rightStr = core::tr(app, "Done"),
                                  .rightAction = [this] { done(); }})),
      counter_(app, page_.titleBarGroup),
      onChosen_(std::move(onChosen)),
      options_(std::move(options)) {
  app.G.groupMemberNum = 1 + static_cast<int>(options_.table.chosen().size());
  counter_.refresh();
  app.timers().performWithDelay(sheet.lifetime(), sceneTimer[0], [this] { load(); });
}

void MemberPage::load() {
  app_.G.userListType = "select";
  list_ = app_.get<contracts::MemberPicker>().request(
      {.group = page_.content, .frame = page_.body, .table = options_.table, .onCount = [this] {
         counter_.refresh();
       }});
}

void MemberPage::done() {
  if (handedOver_ || !list_) return;
  const std::vector<UserId> members = list_->tab().chosen();
  if (counter_.isOverLimit()) {
    ui::toast(app_, ui::Toast::tooManyMembers);
    return;
  }
  if (members.empty() && !options_.acceptsNobody) {
    ui::responsePopup(app_, {.type = ui::Toast::twoLines,
                             .text = core::tr(app_, "NoUserChosen"),
                             .subText = core::tr(app_, "NoUserChosen_2")});
    return;
  }
  handedOver_ = true;
  onChosen_(members);
}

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

}  // namespace vx::groupspace
