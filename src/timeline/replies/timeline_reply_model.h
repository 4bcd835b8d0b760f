// The text replies of timeline posts. A post's list is fetched once, and grows with the replies
// sent from here.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "contracts/app.h"

namespace vx::timeline {

using ReplyId = Id<struct ReplyTag>;

struct TextReplyRecord {
  ReplyId id;
  UserId user_id;
  std::string username;
  std::string alias;
  std::string userimage_url;
  std::string date;
  std::string comment;

  // Nothing unless `json` is an object.
  static std::optional<TextReplyRecord> read(const Json& json);
};

using TextReplies = std::vector<TextReplyRecord>;

class TimelineReplyModel : public EventDispatcher {
 public:
  struct GetEvent {
    static constexpr auto name = "timelineReply_model-get";
    PostId mid;
    TextReplies data;
  };
  struct PostEvent {
    static constexpr auto name = "timelineReply_model-post";
    PostId mid;
    bool sent = false;
    std::string comment;
  };

  explicit TimelineReplyModel(App& app);

  // Announces the post's replies: before it returns when they are cached. A list that could not
  // be had is announced as empty, and asked for again next time.
  void get(PostId mid);
  // The cached list, announced again; nothing when the post's replies are not cached.
  std::optional<TextReplies> getReplyCommentFromCache(PostId mid);
  void getReplyCommentFromServer(PostId mid);
  // Also raises the cached post's reply count once the server has taken the reply.
  void post(PostId mid, const std::string& comment, std::optional<ReplyId> reply_id);

 private:
  void putReplyComments(PostId mid, const Json& list);
  void putReplyComment(PostId mid, const Json& reply);

  App& app_;
  std::map<PostId, TextReplies> data_;
};

}  // namespace vx::timeline
