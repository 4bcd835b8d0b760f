#include "recording/host_page.h"

#include "contracts/postcells.h"
#include "contracts/stamps.h"
#include "recording/post_comment.h"

namespace vx::recording {
namespace {

void showFilters(App& app, bool visible) {
  const HostPage page = HostPage::now(app);
  if (page.isHome() || page.isTutorial()) {
    app.G.filter_bar.setVisible(visible);
    app.G.filter_mytimeline_reply.setVisible(visible);
  } else {
    app.G.replyFilter().setVisible(visible);
  }
}

}  // namespace

void onFilter(App& app) { showFilters(app, true); }

void offFilter(App& app) {
  if (!app.G.picVoice) showFilters(app, false);
}

void abandonReply(App& app) {
  if (std::exchange(app.G.replyID, {})) app.get<contracts::Postcells>().replyRemove(false);
}

void hideReplyTools(App& app) {
  app.G.userpageReplyGroup.setVisible(false);
  app.G.userpagePictureGroup.setVisible(false);
}

void dropPicture(App& app) {
  if (app.G.picVoice) app.get<contracts::Stamps>().close();
  app.get<PostComment>().voicePic = false;
}

}  // namespace vx::recording
