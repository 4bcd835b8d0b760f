#include "sharing/sharing.h"

#include "core/translations.h"
#include "sharing/share_page_model.h"
#include "sharing/twitter_maneger.h"
#include "ui/response_popup.h"

namespace vx::sharing {

void Sharing::getSharePageData(const std::string& page) {
  app_.get<SharePageModel>().getSharePageData(app_.lifetime(), page);
}

// As the official account's page does: the toast tells what the server answered.
void Sharing::followOfficialAccount(Lifetime owner) {
  app_.get<TwitterManeger>().follow(std::move(owner), [&app =
                                                           app_](const core::ServerReply& reply) {
    ui::responsePopup(
        app, {.text = core::tr(app, reply.succeeded() ? "res_Followed" : "invite_FollowFailed")});
  });
}

}  // namespace vx::sharing
