// The cells choose their controls, ids and requests by the page on show.
#pragma once

#include <initializer_list>
#include <string>

#include "contracts/app.h"
#include "contracts/post_record.h"

namespace vx::postcells {

enum class Page { tweet, allCommentList, favoriteTweet, closeSpaceTweet, tutorial, home, other };

Page pageOnShow(const App& app);
// Whether the page's posts are those of an open space, known by their `tweet_id`.
bool showsOpenspacePosts(Page page);

bool isOwn(const App& app, const PostRecord& post);
// The first of `ids` that is set.
PostId firstId(std::initializer_list<PostId> ids);
// The id that a reply to `post` names.
PostId replyIdOf(const App& app, const PostRecord& post);

// Logs a tap on one of a post's controls with the analytics service.
void logTap(App& app, std::string_view event, const PostRecord& post);

// Opens the reply box for `post`.
void replyTo(App& app, const PostRecord& post, PostId replyId, Action onClose);
// Opens the share menu. `defaultUrl` stands in for a post without a link.
void sharePost(App& app, const PostRecord& post, bool inOpenspace, const std::string& defaultUrl);

}  // namespace vx::postcells
