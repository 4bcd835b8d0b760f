#include "timeline/replies/timeline_reply_model.h"

#include <algorithm>

#include "core/library.h"
#include "core/session.h"
#include "core/vxnetwork.h"
#include "timeline/timeline_model.h"

namespace vx::timeline {

std::optional<TextReplyRecord> TextReplyRecord::read(const Json& json) {
  if (!json.isObject()) return std::nullopt;
  return TextReplyRecord{.id = json["id"].id<ReplyId>(),
                         .user_id = json["user_id"].id<UserId>(),
                         .username = json["username"].textOr(),
                         .alias = json["alias"].textOr(),
                         .userimage_url = json["userimage_url"].textOr(),
                         .date = json["date"].textOr(),
                         .comment = json["comment"].textOr()};
}

TimelineReplyModel::TimelineReplyModel(App& app) : app_(app) {
  app.get<core::Session>().logoutActions.add(app.lifetime(), [this] { data_.clear(); });
}

void TimelineReplyModel::get(PostId mid) {
  if (!getReplyCommentFromCache(mid)) getReplyCommentFromServer(mid);
}

std::optional<TextReplies> TimelineReplyModel::getReplyCommentFromCache(PostId mid) {
  const auto cached = data_.find(mid);
  if (cached == data_.end()) return std::nullopt;
  dispatchEvent(GetEvent{mid, cached->second});
  return cached->second;
}

void TimelineReplyModel::getReplyCommentFromServer(PostId mid) {
  const UserInfoData& user = app_.userInfoData;
  app_.get<core::Vxnetwork>().request(
      app_.lifetime(),
      {.url = "/timeline_reply/get.php",
       .fields = {{"uid", user.id}, {"token", user.token}, {"mid", mid}},
       .listener = [this,
                    mid](const core::ServerReply& reply) { putReplyComments(mid, reply["data"]); },
       .gaveUp = [this, mid] { putReplyComments(mid, {}); }});
}

void TimelineReplyModel::putReplyComments(PostId mid, const Json& list) {
  // Of two fetches that overlap, the one that comes late may lack a reply sent meanwhile.
  if (data_.contains(mid) && data_[mid].size() >= list.size()) return;
  TextReplies replies;
  for (const Json& item : list.items()) {
    if (auto reply = TextReplyRecord::read(item)) replies.push_back(std::move(*reply));
  }
  if (list.isArray()) data_[mid] = replies;
  dispatchEvent(GetEvent{mid, std::move(replies)});
}

void TimelineReplyModel::putReplyComment(PostId mid, const Json& reply) {
  const auto cached = data_.find(mid);
  if (cached == data_.end()) return;
  const auto record = TextReplyRecord::read(reply);
  if (!record) {
    data_.erase(cached);
  } else if (!record->id ||
             std::ranges::count(cached->second, record->id, &TextReplyRecord::id) == 0) {
    cached->second.push_back(*record);
  }
}

void TimelineReplyModel::post(PostId mid, const std::string& comment,
                              std::optional<ReplyId> reply_id) {
  const Action failed = [this, mid, comment] { dispatchEvent(PostEvent{mid, false, comment}); };
  const auto answered = [this, mid, comment, failed](const core::ServerReply& reply) {
    if (!reply["mid"].id<PostId>()) return failed();
    putReplyComment(mid, reply["data"]);
    app_.get<TimelineModel>().update(mid, [](PostRecord& post) { ++post.reply_count; });
    dispatchEvent(PostEvent{mid, true, comment});
  };
  const UserInfoData& user = app_.userInfoData;
  app_.get<core::Vxnetwork>().request(app_.lifetime(),
                                      {.url = "/timeline_reply/post.php",
                                       .fields = {{"uid", user.id},
                                                  {"token", user.token},
                                                  {"mid", mid},
                                                  {"comment", core::url_encode(comment)},
                                                  {"reply_id", reply_id}},
                                       .listener = answered,
                                       .gaveUp = failed});
}

}  // namespace vx::timeline
