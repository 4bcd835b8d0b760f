#include "discovery/portal_view.h"

#include "ui/loading.h"
#include "ui/resource_maneger.h"

namespace vx::discovery {
namespace {

constexpr auto kLoadingName = "portal_view";
constexpr double kLoadingAgainTop = 100;

// 10 wider than the screen, as the page's own layouts expect.
Rect bodyOf(const App& app) {
  return {0, ui::kTitleBarHeight, W + 10, app.H - ui::kTitleBarHeight};
}

}  // namespace

using Contents = PortalSectionOptions::Contents;

PortalView::PortalView(App& app, const Group& page)
    : app_(app),
      playlist_(app, {.titleKey = "PortalOnAir", .contents = Contents::playlists}),
      illust_(app, {.titleKey = "PortalIllusts", .bandHeight = 290, .contents = Contents::illusts}),
      timeline_(app, {}),
      hotuser_(app, {.titleKey = "PortalOnAir"}),
      tag_(app, {.titleKey = "PortalOnAir"}),
      page_(page) {
  create();
  app.get<PortalModel>().addEventListener(page.lifetime(), [this](const PortalEvent& event) {
    if (event.phase != PortalEvent::Phase::ended) return;
    if (event.result == PortalEvent::Result::success && event.data) return show(*event.data);
    // A failed reply leaves the page as it was; only the loading box goes.
    loading_.removeSelf();
  });
}

Group PortalView::create() {
  scrollView_.removeSelf();
  loading_.removeSelf();
  const Rect body = bodyOf(app_);
  scrollView_ = ScrollView(page_, {.frame = body});
  loading_ = ui::loadingModal(
      app_, {.group = page_, .frame = body, .passTouches = true, .name = kLoadingName});
  return page_;
}

void PortalView::loading() {
  if (!scrollView_.isOnScreen()) return;
  loading_.removeSelf();
  Rect frame = bodyOf(app_);
  frame.y += kLoadingAgainTop;
  frame.height -= kLoadingAgainTop;
  loading_ = ui::loadingModal(
      app_, {.group = page_, .frame = frame, .passTouches = true, .name = kLoadingName});
}

// The listener goes with the page, so a page that has been removed hears nothing.
void PortalView::show(const Json& layout) {
  const auto next = std::make_shared<Group>();
  const Action done = [this, next] {
    loading_.removeSelf();
    // The page that was on show goes only now that the new one stands.
    if (*next != shown_) shown_.removeSelf();
    shown_ = *next;
  };
  if (const auto laid =
          app_.get<ui::ResourceManeger>().embed(scrollView_.content(), layout.dump(), done)) {
    *next = *laid;
  } else {
    loading_.removeSelf();
  }
}

}  // namespace vx::discovery
