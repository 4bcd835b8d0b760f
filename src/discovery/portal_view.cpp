#include "discovery/portal_view.h"

#include "ui/loading.h"
#include "ui/resource_maneger.h"

namespace vx::discovery {
namespace {

constexpr auto kLoadingName = "portal_view";
constexpr double kLoadingAgainTop = 100;

Rect bodyOf(const App& app) { return {0, ui::kTitleBarHeight, W, app.H - ui::kTitleBarHeight}; }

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
  const Rect body = bodyOf(app);
  scrollView_ = ScrollView(page, {.frame = body});
  loading_ = ui::loadingModal(
      app, {.group = page, .frame = body, .passTouches = true, .name = kLoadingName});
  app.get<PortalModel>().addEventListener(page.lifetime(), [this](const PortalEvent& event) {
    if (event.phase == PortalEvent::Phase::ended) show(event.data);
  });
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

void PortalView::show(const std::optional<Json>& layout) {
  const Action done = [loading = loading_] { loading.removeSelf(); };
  if (!layout) return done();
  scrollView_.content().removeChildren();
  if (!app_.get<ui::ResourceManeger>().embed(scrollView_.content(), layout->dump(), done)) done();
}

}  // namespace vx::discovery
