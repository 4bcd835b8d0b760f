#include "postcells/page_rule.h"

#include "contracts/sharing.h"
#include "core/services.h"
#include "postcells/reply_box.h"

namespace vx::postcells {

Page pageOnShow(const App& app) {
  constexpr std::pair<std::string_view, Page> kPages[] = {
      {"tweet", Page::tweet},
      {"allCommentList", Page::allCommentList},
      {"favoriteTweet", Page::favoriteTweet},
      {"closeSpaceTweet", Page::closeSpaceTweet},
      {"tutorial_tweet", Page::tutorial},
      {"home", Page::home},
  };
  for (const auto& [name, page] : kPages) {
    if (app.G.nowPage == name) return page;
  }
  return Page::other;
}

bool showsOpenspacePosts(Page page) {
  return page == Page::tweet || page == Page::allCommentList || page == Page::favoriteTweet;
}

bool isOwn(const App& app, const PostRecord& post) { return post.user_id == app.userInfoData.id; }

PostId firstId(std::initializer_list<PostId> ids) {
  for (const PostId id : ids) {
    if (id) return id;
  }
  return {};
}

PostId replyIdOf(const App& app, const PostRecord& post) {
  return app.G.place() == Place::timeline ? post.mid : post.tweet_id;
}

void logTap(App& app, std::string_view event, const PostRecord& post) {
  app.get<core::Analytics>().logEvent(
      event, Json::object({{"id", app.userInfoData.id}, {"uid", post.user_id}}));
}

void replyTo(App& app, const PostRecord& post, PostId replyId, Action onClose) {
  logTap(app, "replyIconTap", post);
  app.get<ReplyBox>().open({.replyId = replyId,
                            .imageUrl = post.user_image,
                            .userName = post.user_name,
                            .onClose = std::move(onClose)});
}

void sharePost(App& app, const PostRecord& post, bool inOpenspace, const std::string& defaultUrl) {
  ShareOptions options{.type = isOwn(app, post) ? "my_" : "another_",
                       .status = firstId({post.mid, post.tweet_id}).value,
                       .comment_url = post.link.empty() ? defaultUrl : post.link};
  options.type += inOpenspace ? "openspace_comment" : "timeline_comment";
  if (post.tags) {
    for (const PostTagRecord& tag : *post.tags) options.tag.push_back(tag.title);
  }
  app.get<contracts::Sharing>().createMenu(options);
}

}  // namespace vx::postcells
