#include "timeline/replies/post_scene.h"

#include "core/scene_library.h"
#include "core/translations.h"
#include "timeline/timeline_model.h"
#include "ui/page_view.h"

namespace vx::timeline {
namespace {

constexpr double kTitleSize = 36;

}  // namespace

void PostScene::willEnterScene(const Json& params) {
  mid_ = params["mid"].id<PostId>();
  const ui::PageView page = ui::newPageView(app_, {.group = view(),
                                                   .title = core::tr(app_, setup_.titleKey),
                                                   .titleSize = kTitleSize,
                                                   .background = kWhite});
  page_ = page.group;
  scrollView_ = ScrollView(
      page.content, {.frame = page.body, .startPadding = setup_.startPadding, .endPadding = 90});
  if (!mid_) return;

  // The caches answer at once, so the page listens before it asks.
  build(page.content);
  auto& replies = app_.get<TimelineReplyModel>();
  replies.addEventListener<TimelineReplyModel::GetEvent>(visit(), [this](const auto& event) {
    if (event.mid == mid_) showReplies(event.data);
  });
  app_.get<TimelineModel>().getComment(mid_);
  replies.get(mid_);
}

void PostScene::enterScene(const Json& params) {
  app_.get<core::SceneLibrary>().enterPage(visit(), {setup_.scene, params});
}

}  // namespace vx::timeline
