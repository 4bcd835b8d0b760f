#include "timeline/contents/laid_out_page.h"

#include "core/scene_library.h"
#include "core/translations.h"
#include "timeline/timeline_model.h"
#include "ui/loading.h"
#include "ui/page_view.h"
#include "ui/resource_maneger.h"

namespace vx::timeline {
namespace {

constexpr double kTitleSize = 36;

}  // namespace

void LaidOutPage::willEnterScene(const Json& params) {
  const ui::PageView page = ui::newPageView(
      app_, {.group = view(), .title = core::tr(app_, setup_.titleKey), .titleSize = kTitleSize});
  page_ = page.group;
  scrollView_ = ScrollView(page.content, {.frame = {0, page.body.y, W + 10, page.body.height}});
  // It lets touches through, so that the page can always be left.
  loading_ = ui::loadingModal(app_, {.group = scrollView_.content(),
                                     .frame = Rect{0, 0, W, page.body.height},
                                     .passTouches = true,
                                     .name = "portal_view"});
  request(params);
}

void LaidOutPage::enterScene(const Json& params) {
  app_.get<core::SceneLibrary>().enterPage(visit(), {setup_.scene, params});
}

void LaidOutPage::exitScene() { page_.removeSelf(); }

// An embedded layout holds neither the notices nor the timeline's auto-play, so leaving the page
// has nothing to give back.
void LaidOutPage::show(const Json& layout) {
  if (!page_) return;
  const Action done = [loading = loading_] { loading.removeSelf(); };
  if (!app_.get<ui::ResourceManeger>().embed(scrollView_.content(), layout.dump(), done)) done();
}

void ContentsTree::request(const Json& params) {
  auto& model = app_.get<TimelineModel>();
  model.addEventListener<GetTreeEvent>(visit(), [this](const auto& event) { show(event.data); });
  model.getTree(params["mid"].id<PostId>());
}

void Material::request(const Json& /*params*/) {
  auto& model = app_.get<TimelineModel>();
  model.addEventListener<GetMaterialEvent>(visit(),
                                           [this](const auto& event) { show(event.data); });
  model.getMaterial();
}

}  // namespace vx::timeline
