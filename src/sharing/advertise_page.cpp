#include "sharing/advertise_page.h"

#include "contracts/stamps.h"
#include "core/scene_library.h"
#include "core/services.h"
#include "core/translations.h"
#include "core/vxanalysis.h"
#include "platform/display/scroll_view.h"
#include "sharing/share_page_model.h"
#include "sharing/share_page_view.h"
#include "ui/loading.h"
#include "ui/page_view.h"

namespace vx::sharing {
namespace {

constexpr double kScrollShort = 220;

}  // namespace

void AdvertisePage::createScene(const Json& /*params*/) {
  app_.get<core::Analytics>().logEvent("advertisePage", Json::object({{"type", "share"}}));
  const ui::PageView page = ui::newPageView(app_, {.group = view(),
                                                   .title = core::tr(app_, "Advertisement"),
                                                   .icon = "Images/leftMenu/invaiteIcon.png"});
  // The scroll area stops short of the bottom of the screen.
  Rect area = page.body;
  area.height = app_.H - kScrollShort;
  const Group content = ScrollView(page.content, {.frame = area, .endPadding = 40}).content();
  const auto share = content.attach<SharePageView>(app_, SharePageOptions{.type = kInviteShare});
  share->createPage(content);
}

void AdvertisePage::willEnterScene(const Json& /*params*/) {
  app_.get<core::SceneLibrary>().enterPage(visit(), {kAdvertisePage});
}

void AdvertisePage::enterScene(const Json& /*params*/) {
  app_.get<core::Vxanalysis>().event({.name = "C0201"});
  app_.G.nowPage = "advertisePage";
}

// The present for sharing may have been a set of stamps.
void AdvertisePage::exitScene() { app_.get<contracts::Stamps>().genreDownload(); }

void AdvertisePage::destroyScene() { ui::removeLoadingModal(app_); }

}  // namespace vx::sharing
