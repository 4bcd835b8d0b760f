#include "groupspace/member_invitation.h"

#include "core/library.h"
#include "core/services.h"
#include "core/translations.h"
#include "core/vxnetwork.h"
#include "ui/page_view.h"
#include "ui/response_popup.h"

namespace vx::groupspace {
namespace {

using Result = InviteReply::Result;

InviteReply readReply(const core::ServerReply& reply) {
  if (reply.failed()) {
    return {.result = reply.reason() == "too much" ? Result::tooMuch : Result::failed,
            .user_num = reply["user_num"].intOr(1)};
  }
  return {.result = Result::invited,
          .sid = reply["sid"].id<SpaceId>(),
          .space_info = GroupSpaceRecord::read(reply["space_info"])};
}

class InvitationPage {
 public:
  InvitationPage(App& app, const ui::Sheet& sheet, InvitationOptions options)
      : app_(app),
        sheet_(sheet),
        options_(std::move(options)),
        page_(ui::newPageView(
            app, {.group = sheet.group(),
                  .back = options_.fromBottom ? ui::BackStyle::cross : ui::BackStyle::chevron,
                  .backAction = sheet.closer(),
                  .rightStr = core::tr(app, "Done"),
                  .rightAction = [this] { done(); }})),
        counter_(app, page_.titleBarGroup) {}

  void load() {
    list_ = app_.get<contracts::MemberPicker>().request(
        {.group = page_.content,
         .frame = page_.body,
         .sid = options_.sid,
         .table = options_.table,
         .onCount = [counter = counter_] { counter.refresh(); }});
  }

 private:
  void done() {
    if (!list_ || sending_) return;
    if (counter_.isOverLimit()) {
      ui::toast(app_, ui::Toast::tooManyMembers);
      return;
    }
    const std::vector<UserId> chosen = list_->tab().chosen();
    if (chosen.empty()) return;
    sending_ = true;
    invitedToast_ = ui::toast(app_, ui::Toast::invited);
    sendInvitation(app_, sheet_.lifetime(), options_.sid, chosen,
                   [this](const InviteReply& reply) { answered(reply); });
  }

  void answered(const InviteReply& reply) {
    sending_ = false;
    const bool newGroup = reply.sid && reply.sid != options_.sid;
    // The toast went up before the answer; any other message takes its place.
    if (reply.result != Result::invited || newGroup) invitedToast_.removeSelf();
    switch (reply.result) {
      case Result::invited:
        if (newGroup) ui::toast(app_, ui::Toast::groupCreated);
        sheet_.close();
        if (options_.onInvited) options_.onInvited(reply);
        break;
      case Result::tooMuch:
        ui::toast(app_, ui::Toast::tooManyMembers);
        app_.G.groupMemberNum = reply.user_num;
        counter_.refresh();
        break;
      case Result::failed:
      case Result::gaveUp:
        ui::toast(app_, core::tr(app_, "InvitationFailed"));
        break;
    }
  }

  App& app_;
  const ui::Sheet sheet_;
  const InvitationOptions options_;
  const ui::PageView page_;
  const MemberCounter counter_;
  Ref<MemberList> list_;
  Group invitedToast_;
  bool sending_ = false;
};

}  // namespace

void sendInvitation(App& app, Lifetime owner, SpaceId sid, const std::vector<UserId>& users,
                    std::function<void(const InviteReply&)> listener) {
  std::vector<std::string> ids;
  for (const UserId uid : users) ids.push_back(uid.text());
  app.get<core::Vxnetwork>().networkRequest2(
      std::move(owner),
      {.url = "/closespace/lim_invite.php",
       .fields = {{"token", app.userInfoData.token},
                  {"my_uid", app.userInfoData.id},
                  {"language", app.isLanguage},
                  {"uid", core::join(ids, ",")},
                  {"sid", sid}},
       .listener = [listener](const core::ServerReply& reply) { listener(readReply(reply)); },
       .gaveUp = [listener] { listener({}); }});
}

MemberCounter::MemberCounter(App& app, const Group& titleBar)
    : state_(&app.G),
      text_(titleBar.newText({.size = 38, .color = kWhite, .bold = true})
                .at(Anchor::center, {W / 2, ui::kTitleY})
                .hidden()) {}

void MemberCounter::refresh() const {
  text_.setVisible(state_->groupMemberNum.has_value());
  text_.setText(std::to_string(state_->groupMemberNum.value_or(1)) + "/" +
                std::to_string(state_->groupMemberLimit));
  text_.setTextColor(isOverLimit() ? ui::kRed : kWhite);
}

bool MemberCounter::isOverLimit() const {
  return state_->groupMemberNum > state_->groupMemberLimit;
}

ui::Sheet showInvitation(App& app, InvitationOptions options) {
  app.get<core::Analytics>().logEvent("inviteUserPage");
  app.G.userListType = "select";
  app.G.groupMemberNum.reset();  // it may still be another group's

  const double time = sceneTimer[options.fromBottom ? 1 : 0];
  const ui::Sheet sheet(
      app, {.owner = options.owner,
            .motion = options.fromBottom ? ui::Motion::fromBottom : ui::Motion::fromRight,
            .time = time});
  const auto page = sheet.group().attach<InvitationPage>(app, sheet, std::move(options));
  app.timers().performWithDelay(sheet.lifetime(), time, [page] { page->load(); });
  return sheet;
}

}  // namespace vx::groupspace
