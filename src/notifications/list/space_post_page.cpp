#include "notifications/list/space_post_page.h"

#include "core/scene_library.h"
#include "core/translations.h"
#include "platform/display/scroll_view.h"
#include "postcells/set_comment.h"
#include "ui/page_view.h"

namespace vx::notifications {

void SpacePostPage::willEnterScene(const Json& params) {
  // The cells know this page name as that of open-space posts away from their room.
  app_.G.nowPage = "favoriteTweet";
  view().removeChildren();
  const ui::PageView page =
      ui::newPageView(app_, {.group = view(), .title = core::tr(app_, "PostPage")});
  const PostPtr post = PostRecord::read(params["data"]);
  if (!post) return;

  const ScrollView scrollView(page.content, {.frame = page.body, .startPadding = 24});
  auto& cells = app_.get<postcells::SetComment>();
  cells.create(scrollView.content(), post, {.widthType = postcells::WidthType::wide});
  cells.deleteAction.set(visit(), [this](PostId) {
    // The deletion is still to be sent, and goes by the page on show.
    app_.timers().post(visit(), [this] { app_.get<core::SceneLibrary>().goScene(); });
  });
}

void SpacePostPage::enterScene(const Json& params) {
  app_.get<core::SceneLibrary>().enterPage(visit(), {kName, params});
}

void SpacePostPage::exitScene() { app_.get<postcells::SetComment>().playStop(); }

}  // namespace vx::notifications
