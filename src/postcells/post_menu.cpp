#include "postcells/post_menu.h"

#include "contracts/users.h"
#include "core/scene_library.h"
#include "core/session.h"
#include "core/translations.h"
#include "core/vxanalysis.h"
#include "postcells/page_rule.h"
#include "postcells/post_actions.h"
#include "postcells/set_comment.h"
#include "ui/menu.h"

namespace vx::postcells {
namespace {

ui::MenuItem reportRow(App& app, const PostPtr& post, PostId id) {
  const char* kind = showsOpenspacePosts(pageOnShow(app)) ? "openspace_tweet" : "timeline_tweet";
  return {.str = core::tr(app, "ReportInappropriate_3"),
          .fontColor = ui::kWarningColor,
          .close = false,
          .action = [&app, post, id, kind] {
            app.get<contracts::Users>().spamPopup(post->user_name, kind, id.value, post->user_id);
          }};
}

ui::MenuItem deleteRow(App& app, PostId id) {
  return {
      .str = core::tr(app, "DeleteVoice"), .fontColor = ui::kWarningColor, .action = [&app, id] {
        app.get<SetComment>().deleteAction(id);
        deleteComment(app, id);
      }};
}

ui::MenuItem replyRow(App& app, const PostPtr& post, PostId id, const PostMenuOptions& options) {
  return {.str = core::tr(app, "Reply"), .action = [&app, post, id, options] {
            if (options.onReply) options.onReply();
            replyTo(app, *post, id, options.onReplyClosed);
          }};
}

ui::MenuItem voicePageRow(App& app, const PostPtr& post) {
  return {.str = core::tr(app, "VoicePage"), .action = [&app, post] {
            auto& analysis = app.get<core::Vxanalysis>();
            analysis.event({.name = "G001",
                            .status1 = firstId({post->tweet_id, post->mid}),
                            .status2 = app.G.nowPage});
            analysis.session("voice_page");
            Json params = Json::object();
            if (post->tweet_id) params = params.with("cid", post->tweet_id);
            if (post->mid) params = params.with("mid", post->mid);
            app.get<core::SceneLibrary>().gotoScene("Controller.singleComment", params);
            app.get<SetComment>().menuAction.runOnce();
          }};
}

ui::MenuItem shareRow(App& app, const PostPtr& post, bool inOpenspace) {
  return {.str = core::tr(app, "ShareVoice"), .action = [&app, post, inOpenspace] {
            PostRecord shared = *post;
            if (inOpenspace) shared.tags.reset();
            sharePost(app, shared, inOpenspace, app.config.menuDefaultCommentUrl);
            if (!inOpenspace) app.get<core::Vxanalysis>().session("share_voice");
          }};
}

// A picture's cell, and every cell that has shown the post at full width, has a reply control
// of its own.
bool hasReplyControl(const PostRecord& post) {
  return post.type == PostType::picture || post.type == PostType::pictureWithVoice ||
         post.width_type == "long";
}

std::vector<ui::MenuItem> rowsFor(App& app, const PostPtr& post, const PostMenuOptions& options) {
  const Page page = pageOnShow(app);
  std::vector<ui::MenuItem> rows;
  if (isOwn(app, *post)) {
    const PostId id = firstId({post->original_mid, post->tweet_id, post->mid});
    if (id) rows.push_back(deleteRow(app, id));
  } else if (page != Page::closeSpaceTweet) {
    const PostId id = firstId({post->cid, post->mid, post->tweet_id});
    if (id) rows.push_back(reportRow(app, post, id));
  }

  if (post->type == PostType::stamp) {
    rows.push_back(replyRow(app, post, firstId({post->tweet_id, post->mid}), options));
  } else if (showsOpenspacePosts(page)) {
    rows.push_back(shareRow(app, post, true));
  } else if (page != Page::closeSpaceTweet) {
    rows.push_back(voicePageRow(app, post));
    rows.push_back(shareRow(app, post, false));
    if (!hasReplyControl(*post)) rows.push_back(replyRow(app, post, post->mid, options));
  }
  return rows;
}

}  // namespace

void openMenu(App& app, const Lifetime& owner, const PostPtr& post,
              const PostMenuOptions& options) {
  logTap(app, "menuIconTap", *post);
  core::guestPermission(app, [&] {
    ui::newMenu(app, owner, rowsFor(app, post, options));
    app.get<core::Vxanalysis>().session("detail_comment");
  });
}

}  // namespace vx::postcells
