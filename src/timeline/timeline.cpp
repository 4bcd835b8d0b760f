#include "timeline/timeline.h"

#include <algorithm>

#include "core/session.h"
#include "core/translations.h"
#include "core/vxnetwork.h"
#include "recording/post_comment.h"
#include "timeline/card/card_list.h"
#include "ui/response_popup.h"

namespace vx::timeline {
namespace {

std::optional<PostId> readCursor(const Json& json) {
  if (!json.exists()) return std::nullopt;
  return json.id<PostId>();
}

}  // namespace

Timeline::Timeline(App& app) : app_(app) {
  auto& pipeline = app.get<recording::PostComment>();
  pipeline.postedAction.add(app.lifetime(), [this] { getNewly(); });
  pipeline.revoiceAction.set(app.lifetime(), [this] { isReload = true; });
  app.get<TimelineCommentView>().addEventListener(app.lifetime(), [this](const CardEvent& event) {
    if (list_ && !list_->deletesHeld) dispatchEvent(event);
  });
  app.get<core::Session>().logoutActions.add(app.lifetime(), [this] {
    init();
    topCommentMid_ = bottomCommentMid_ = {};
    maxID_.reset();
  });
}

void Timeline::setList(Ref<CardList> list) {
  list_ = std::move(list);
  init();
}

void Timeline::init() {
  requests_.renew();
  loadingOlder_ = false;
  sinceID_.reset();
  isReload = false;
  if (list_) list_->clear();
}

void Timeline::holdDeletes(Lifetime holder) {
  if (list_) list_->deletesHeld.hold(std::move(holder));
}

void Timeline::commentDelete(PostId id) {
  if (list_) list_->commentDelete(id);
}

void Timeline::getNewly() {
  if (app_.G.nowPage == "home" && sinceID_) set(Mode::newer);
}

void Timeline::set(Mode mode) {
  if (mode == Mode::first) firstRequestAnction();
  // Without a cursor the server answers with the first page, which makes up for one that failed.
  if (mode == Mode::newer && !sinceID_ && list_ && list_->empty()) mode = Mode::first;
  if (mode == Mode::older && std::exchange(loadingOlder_, true)) return;
  core::Fields fields{{"token", app_.userInfoData.token}, {"uid", app_.userInfoData.id}};
  if (mode == Mode::older) fields.push_back({"max_id", maxID_});
  if (mode == Mode::newer) fields.push_back({"since_id", sinceID_});
  app_.get<core::Vxnetwork>().networkRequest2(requests_,
                                              {.url = "/timeline/home_timeline.php",
                                               .fields = std::move(fields),
                                               .listener =
                                                   [this, mode](const core::ServerReply& reply) {
                                                     if (list_ && reply["tweets"].isArray())
                                                       layOut(mode, reply);
                                                     finish(mode);
                                                   },
                                               .gaveUp = [this, mode] { finish(mode); }});
}

void Timeline::finish(Mode mode) {
  if (mode == Mode::older) loadingOlder_ = false;
  if (mode == Mode::first) firstRequestEndAction();
}

bool Timeline::keeps(Mode mode, const PostRecord& post) const {
  const bool isAd = post.type == PostType::ad;
  if (mode == Mode::older) return !isAd && post.original_mid < bottomCommentMid_;
  return mode == Mode::first || isAd || post.original_mid > topCommentMid_;
}

void Timeline::layOut(Mode mode, const core::ServerReply& reply) {
  const Json popup = reply["popup"];
  if (popup.exists() && popup.boolean() != false && !std::exchange(popupShown_, true)) {
    ui::toast(app_, core::tr(app_, "ShowingPopularPosts"));
  }
  if (mode != Mode::older) sinceID_ = readCursor(reply["since_id"]);
  if (mode != Mode::newer) maxID_ = readCursor(reply["max_id"]);
  if (mode == Mode::first) {
    bottomCommentMid_ = maxID_.value_or(PostId());
    maxID_ = bottomCommentMid_;
    list_->clear();
  }

  std::vector<PostPtr> posts = PostRecord::readList(reply["tweets"]);
  std::erase_if(posts, [&](const PostPtr& post) { return !keeps(mode, *post); });
  for (const PostPtr& post : posts) {
    if (post->type == PostType::ad) continue;
    topCommentMid_ = std::max(topCommentMid_, post->original_mid);
    bottomCommentMid_ = std::min(bottomCommentMid_, post->original_mid);
  }
  if ((mode == Mode::newer ? list_->prepend(posts) : list_->append(posts)) > 0) postEndAction();
}

}  // namespace vx::timeline
