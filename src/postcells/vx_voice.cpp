#include "postcells/vx_voice.h"

#include "contracts/drawers.h"
#include "contracts/users.h"
#include "core/scene_library.h"
#include "core/session.h"
#include "core/translations.h"
#include "postcells/page_rule.h"
#include "postcells/post_actions.h"
#include "ui/menu.h"

namespace vx::postcells {
namespace {

// The token and the user come first, and no language follows them.
void send(App& app, std::string path, const core::Fields& more, Action onReply = {}) {
  sendPostAction(app, std::move(path), core::sessionFields(app, more), std::move(onReply));
}

}  // namespace

void setComment_picture(App& app, Lifetime owner, const PostPtr& post, LargePicOptions hooks) {
  hooks.wholeScreen = true;
  hooks.writesCounts = true;
  hooks.ownRequests = true;
  showLargePic(app, std::move(owner), post, hooks);
}

void VxVoice::tlPostGood(PostId mid) {
  timelineRefresh(app_);
  send(app_, "/timeline/post_good.php", {{"mid", mid}});
}

void VxVoice::tlDeleteGood(PostId mid) {
  timelineRefresh(app_);
  send(app_, "/timeline/delete_good.php", {{"mid", mid}});
}

void VxVoice::tlDeleteRevoive(PostId mid) {
  timelineRefresh(app_);
  send(app_, "/timeline/destroy.php", {{"mid", mid}}, [&app = app_] { lowerPostCount(app); });
}

void VxVoice::deleteComment(PostId id) {
  const Page page = pageOnShow(app_);
  if (page == Page::tweet) {
    send(app_, "/openspace/delete.php", {{"tweet_id", id}, {"sid", app_.G.openspace_id}});
  } else if (page == Page::closeSpaceTweet) {
    send(app_, "/closespace/delete.php", {{"tweet_id", id}, {"sid", app_.G.closespace_id}});
  } else {
    send(app_, "/timeline/destroy.php", {{"mid", id}}, [&app = app_] {
      lowerPostCount(app);
      app.get<contracts::Drawers>().changeInfo();
    });
  }
}

void VxVoice::destroyFav(PostId mid) {
  timelineRefresh(app_);
  send(app_, "/timeline/favorite_destroy.php", {{"mid", mid}});
}

void VxVoice::openMenu(const Lifetime& owner, const PostPtr& post, Action menuAction) {
  if (post->type == PostType::stamp) return;
  core::guestPermission(app_, [&] {
    App& app = app_;
    std::vector<ui::MenuItem> rows;
    const Page page = pageOnShow(app);
    if (isOwn(app, *post)) {
      const PostId id = firstId({post->original_mid, post->tweet_id, post->mid});
      rows.push_back({.str = core::tr(app, "DeleteVoice"),
                      .fontColor = ui::kWarningColor,
                      .action = [&app, id] { app.get<VxVoice>().deleteComment(id); }});
    } else if (page != Page::closeSpaceTweet) {
      const PostId id = firstId({post->cid, post->mid, post->tweet_id});
      const char* kind = page == Page::tweet ? "openspace_tweet" : "timeline_tweet";
      rows.push_back({.str = core::tr(app, "ReportInappropriate_3"),
                      .fontColor = ui::kWarningColor,
                      .close = false,
                      .action = [&app, post, id, kind] {
                        app.get<contracts::Users>().spamPopup(post->user_name, kind, id.value,
                                                              post->user_id);
                      }});
    }
    rows.push_back({.str = core::tr(app, "VoicePage"), .action = [&app, post, menuAction] {
                      // The post's page reads `mid`, so it goes along with a space post's id.
                      Json params = Json::object();
                      if (post->tweet_id) params = params.with("cid", post->tweet_id);
                      if (post->mid) params = params.with("mid", post->mid);
                      app.get<core::SceneLibrary>().gotoScene("Controller.singleComment", params);
                      if (menuAction) menuAction();
                    }});
    // Always the service's own address, not the post's.
    rows.push_back({.str = core::tr(app, "ShareVoice"), .action = [&app, post] {
                      PostRecord shared = *post;
                      shared.link.clear();
                      sharePost(app, shared, false, app.config.defaultCommentUrl);
                    }});
    ui::newMenu(app, owner, std::move(rows));
  });
}

}  // namespace vx::postcells
