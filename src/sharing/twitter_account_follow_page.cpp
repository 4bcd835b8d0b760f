#include "sharing/twitter_account_follow_page.h"

#include "contracts/postcells.h"
#include "core/scene_library.h"
#include "core/services.h"
#include "core/translations.h"
#include "sharing/twitter_maneger.h"
#include "ui/btn.h"
#include "ui/page_view.h"
#include "ui/response_popup.h"

namespace vx::sharing {

void TwitterAccountFollowPage::createScene(const Json& /*params*/) {
  const ui::PageView page = ui::newPageView(app_, {.group = view(),
                                                   .title = core::tr(app_, "OfficialTweets"),
                                                   .icon = "Images/icon/officialTweets.png"});
  const Image picture = page.content.newImage("Images/background/twitterAccountFollowBg.jpg")
                            .at(Anchor::topCenter, {W / 2, page.body.y});
  ui::newPushImage(app_, {.group = page.content,
                          .image = "Images/Btn/followTwitterAccountBtn.png",
                          .focus = Point{W / 2, picture.contentBounds().bottom() - 300},
                          .action = [this] { follow(); }});
  page.titleBarGroup.toFront();
}

// Every tap asks again; the server only says whether the account follows.
void TwitterAccountFollowPage::follow() {
  app_.get<TwitterManeger>().follow(lifetime(), [this](const core::ServerReply& reply) {
    const bool followed = reply.succeeded();
    ui::responsePopup(app_,
                      {.text = core::tr(app_, followed ? "res_Followed" : "invite_FollowFailed")});
  });
}

void TwitterAccountFollowPage::willEnterScene(const Json& /*params*/) {
  app_.get<core::SceneLibrary>().enterPage(visit(), {kTwitterAccountFollowPage});
}

void TwitterAccountFollowPage::enterScene(const Json& /*params*/) {
  app_.get<contracts::Postcells>().playStop();
  app_.get<core::Analytics>().logEvent("twitterAccountFollowPage");
}

void TwitterAccountFollowPage::exitScene() { app_.get<contracts::Postcells>().playStop(); }

}  // namespace vx::sharing
