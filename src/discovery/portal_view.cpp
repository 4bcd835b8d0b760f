#include "discovery/portal_view.h"

#include "ui/loading.h"
#include "ui/resource_maneger.h"

namespace vx::discovery {

PortalView::PortalView(App& app, const Group& page) : app_(app) {
  const Rect body{0, ui::kTitleBarHeight, W, app.H - ui::kTitleBarHeight};
  scrollView_ = ScrollView(page, {.frame = body});
  loading_ = ui::loadingModal(
      app, {.group = page, .frame = body, .passTouches = true, .name = "portal_view"});
  app.get<PortalModel>().addEventListener(page.lifetime(), [this](const PortalEvent& event) {
    if (event.phase == PortalEvent::Phase::ended) show(event.data);
  });
}

void PortalView::show(const std::optional<std::string>& layout) {
  const Action done = [loading = loading_] { loading.removeSelf(); };
  if (!layout) return done();
  scrollView_.content().removeChildren();
  if (!app_.get<ui::ResourceManeger>().embed(scrollView_.content(), *layout, done)) done();
}

}  // namespace vx::discovery
