#include "contracts/drawers.h"
#include "core/links.h"
#include "core/scene_library.h"
#include "main/wiring.h"
#include "timeline/contents/illust.h"
#include "timeline/contents/laid_out_page.h"
#include "timeline/home/home.h"
#include "timeline/replies/single_comment.h"
#include "timeline/replies/timeline_reply.h"

namespace vx {

void wireTimeline(App& app) {
  using namespace timeline;
  app.provide<contracts::Timeline, TimelineCommentView>();
  addScene<Home>(app, Home::kName);
  addScene<SingleComment>(app, SingleComment::kName);
  addScene<TimelineReply>(app, TimelineReply::kName);
  addScene<ContentsTree>(app, ContentsTree::kName);
  addScene<Material>(app, Material::kName);
  addScene<Illust>(app, Illust::kName);

  auto& links = app.get<core::Links>();
  auto& scenes = app.get<core::SceneLibrary>();
  links.addRoute("home", [&app, &scenes](const core::DeepLink& link) {
    app.get<contracts::Drawers>().close();
    scenes.goHome(Json::object({{"showTab", link["status"]}}));
  });
  const auto openPost = [&scenes](const core::DeepLink& link) {
    // The id of a space's post is not one of the timeline's.
    const bool onTimeline = link["type"].empty() || link["type"] == "timeline";
    scenes.gotoScene(SingleComment::kName,
                     Json::object({{onTimeline ? "mid" : "cid", link["status"]}}));
  };
  links.addRoute("singleComment", openPost);
  links.addRoute("single", openPost);
}

}  // namespace vx
