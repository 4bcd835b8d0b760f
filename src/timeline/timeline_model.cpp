#include "timeline/timeline_model.h"

#include <algorithm>

#include "core/library.h"
#include "core/session.h"
#include "core/vxnetwork.h"
#include "postcells/post_actions.h"
#include "recording/post_comment.h"

namespace vx::timeline {
namespace {

void setFlag(bool& flag, int& count, bool on) {
  if (std::exchange(flag, on) != on) count = std::max(0, count + (on ? 1 : -1));
}

template <class Event>
void getLayout(App& app, TimelineModel& model, const char* path, std::optional<PostId> mid) {
  const auto arrived = [&model](const core::ServerReply& reply) {
    if (!reply.response.empty()) model.dispatchEvent(Event{reply.json});
  };
  const UserInfoData& user = app.userInfoData;
  app.get<core::Vxnetwork>().request(
      app.lifetime(), {.url = path,
                       .fields = {{"token", user.token}, {"uid", user.id}, {"mid", mid}},
                       .listener = arrived});
}

}  // namespace

void setFavorited(PostRecord& post, bool favorited) {
  setFlag(post.favorited, post.favorite_count, favorited);
}

void setRevoiced(PostRecord& post, bool revoiced) {
  setFlag(post.revoiced, post.revoice_count, revoiced);
}

TimelineModel::TimelineModel(App& app) : app_(app) {
  app.get<core::Session>().logoutActions.add(app.lifetime(), [this] {
    data_.clear();
    max_id.reset();
    since_id.reset();
  });
}

PostPtr TimelineModel::find(PostId mid) const {
  const auto found = data_.find(mid);
  return found == data_.end() ? nullptr : found->second;
}

void TimelineModel::getComment(PostId mid) {
  if (!getCommentFromCache(mid)) getCommentFromServer(mid);
}

PostPtr TimelineModel::getCommentFromCache(PostId mid) {
  const PostPtr cached = find(mid);
  if (cached) putComment(mid, cached);
  return cached;
}

void TimelineModel::getCommentFromServer(PostId mid) {
  const auto arrived = [this](const core::ServerReply& reply) {
    const PostPtr post = PostRecord::read(reply["data"]);
    if (post && post->mid) putComment(post->mid, post);
  };
  const UserInfoData& user = app_.userInfoData;
  app_.get<core::Vxnetwork>().request(app_.lifetime(), {.url = "/timeline/show.php",
                                                        .fields = {{"uid", user.id},
                                                                   {"token", user.token},
                                                                   {"language", app_.isLanguage},
                                                                   {"mid", mid}},
                                                        .listener = arrived});
}

void TimelineModel::putComment(PostId mid, PostPtr record) {
  data_[mid] = record;
  dispatchEvent(GetCommentEvent{std::move(record), mid});
}

void TimelineModel::takeComment(PostId mid) { dispatchEvent(TakeCommentEvent{mid}); }

void TimelineModel::update(PostId mid, const std::function<void(PostRecord&)>& change) {
  const PostPtr post = find(mid);
  if (!post) return;
  change(*post);
  putComment(mid, post);
}

void TimelineModel::setTag(PostId mid, const std::string& title) {
  const PostPtr post = find(mid);
  if (!post || !post->tags) return;
  if (std::ranges::count(*post->tags, title, &PostTagRecord::title) > 0) return;
  post->tags->push_back({.title = title, .event = false, .message_id = mid});
  putComment(mid, post);
}

void TimelineModel::postLike(PostId mid) {
  send<PostLikeEvent>("/timeline/post_good.php", mid);
  update(mid, [](PostRecord& post) { setFavorited(post, true); });
}

void TimelineModel::postUnlike(PostId mid) {
  send<PostUnlikeEvent>("/timeline/delete_good.php", mid);
  update(mid, [](PostRecord& post) { setFavorited(post, false); });
}

void TimelineModel::postRevoice(PostId mid) {
  postcells::tlPostRevoice(app_, mid);
  update(mid, [](PostRecord& post) { setRevoiced(post, true); });
}

void TimelineModel::postUnrevoice(PostId mid) {
  // The server takes the deletion of another user's post for the undoing of its revoice.
  send<DeleteCommentEvent>("/timeline/destroy.php", mid);
  takeComment(mid);
  update(mid, [](PostRecord& post) { setRevoiced(post, false); });
}

void TimelineModel::destroyComment(PostId mid) {
  send<DeleteCommentEvent>("/timeline/destroy.php", mid);
  takeComment(mid);
  // A deleted post must not come back from the cache, on its own page for one.
  data_.erase(mid);
}

void TimelineModel::post(recording::PostOption option, const std::vector<std::string>& tags) {
  if (!tags.empty()) option.tags = core::join(tags, ",");
  app_.get<recording::PostComment>().postComment(option);
}

void TimelineModel::getIllust(const std::string& url) {
  // The address comes from a layout or a link, and the request carries the user's token.
  const bool trusted = url.starts_with(app_.config.urlBase + '/');
  const UserInfoData& user = app_.userInfoData;
  app_.get<core::Vxnetwork>().request(
      app_.lifetime(),
      {.url = trusted ? url : "/timeline/get_illust.php",
       .fields = {{"uid", user.id}, {"token", user.token}},
       .listener = [this](const auto& reply) { dispatchEvent(GetIllustEvent{reply.json}); }});
}

void TimelineModel::getMaterial() {
  getLayout<GetMaterialEvent>(app_, *this, "/timeline/get_material.php", std::nullopt);
}

void TimelineModel::getTree(PostId mid) {
  getLayout<GetTreeEvent>(app_, *this, "/timeline/get_tree.php", mid);
}

template <class Answered>
void TimelineModel::send(const char* path, PostId mid) {
  app_.get<core::Vxnetwork>().request(app_.lifetime(),
                                      {.url = path,
                                       .fields = core::userFields(app_, {{"mid", mid}}),
                                       .listener = [this](const core::ServerReply& reply) {
                                         dispatchEvent(Answered{reply["mid"].id<PostId>()});
                                       }});
}

void TimelineModel::getTimeline(TimelinePage page) {
  const UserInfoData& user = app_.userInfoData;
  core::Fields fields{{"uid", user.id}, {"token", user.token}};
  if (page.max_id) {
    fields.push_back({"max_id", page.max_id});
  } else if (page.since_id) {
    fields.push_back({"since_id", page.since_id});
  }
  const auto arrived = [this](const core::ServerReply& reply) {
    if (!reply["tweets"].isArray()) return;
    putTimeline(PostRecord::readList(reply["tweets"]));
    if (const PostId newest = reply["since_id"].id<PostId>()) {
      since_id = std::max(since_id.value_or(newest), newest);
    }
    if (const PostId oldest = reply["max_id"].id<PostId>()) {
      max_id = std::min(max_id.value_or(oldest), oldest);
    }
  };
  app_.get<core::Vxnetwork>().request(
      app_.lifetime(),
      {.url = "/timeline/home_timeline.php", .fields = std::move(fields), .listener = arrived});
}

void TimelineModel::putTimeline(const std::vector<PostPtr>& posts) {
  for (const PostPtr& post : posts) putComment(post->mid, post);
}

}  // namespace vx::timeline
