#include "sharing/invite_page.h"

#include "contracts/postcells.h"
#include "core/scene_library.h"
#include "core/translations.h"
#include "core/vxanalysis.h"
#include "platform/display/scroll_view.h"
#include "ui/loading.h"
#include "ui/page_view.h"

namespace vx::sharing {

void InvitePage::createScene(const Json& /*params*/) {
  const ui::PageView page =
      ui::newPageView(app_, {.group = view(), .title = core::tr(app_, "Invite")});
  const ScrollView scroll(page.content, {.frame = page.body, .endPadding = 40});
  body_.reset();
  body_.createPage(scroll.content());
}

void InvitePage::willEnterScene(const Json& /*params*/) {
  app_.get<core::SceneLibrary>().enterPage(visit(), {kInvitePage});
}

void InvitePage::enterScene(const Json& /*params*/) {
  app_.get<contracts::Postcells>().playStop();
  app_.get<core::Vxanalysis>().event({.name = "C0201"});
  app_.G.nowPage = "invitePage";
}

void InvitePage::exitScene() { app_.get<contracts::Postcells>().playStop(); }

void InvitePage::destroyScene() { ui::removeLoadingModal(app_); }

}  // namespace vx::sharing
