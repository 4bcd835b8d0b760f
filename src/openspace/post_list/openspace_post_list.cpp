#include "openspace/post_list/openspace_post_list.h"

#include "core/library.h"
#include "core/translations.h"
#include "core/vxnetwork.h"
#include "openspace/openspace_cache.h"
#include "ui/palette.h"
#include "ui/response_popup.h"
#include "ui/screen_helpers.h"

namespace vx::openspace {
namespace {

constexpr auto kColumnRoom = "tweet";

// The values of a poll's `unable_to_post`.
constexpr int kLimitReached = 1;
constexpr int kLimitNear = 2;
constexpr int kDefaultRemaining = 50;

constexpr int kOwnerPostsOnly = 2;  // a space's `permission`

std::string withCount(App& app, std::string_view key, int count) {
  return core::replaceAll(core::tr(app, key), "$count", std::to_string(count));
}

}  // namespace

OpenspacePostList::OpenspacePostList(App& app, const Group& group)
    : PostListController(app, group,
                         {.pagePath = "/openspace/get_tweets_desc2.php",
                          .threadPath = "/openspace/get_reply_comment.php",
                          .pollPath = "/openspace/polling.php",
                          .statusPath = "/openspace/user_status.php",
                          .layout = {.gap = 16, .threadStart = {70, 60}, .threadGap = 10},
                          .stopImage = "Images/openspace/autoPlayStop.png",
                          .hidesAds = true,
                          .countsDeletions = true,
                          .postReplyClosesBar = true,
                          .pollInterval = 10,
                          .pollRetryDelay = 1000,
                          .pollRetryPage = kColumnRoom,
                          .drawUsers = &OsRightArea::setLoginUser}) {}

OpenSpaceRecord* OpenspacePostList::cached() const {
  auto& data = app_.get<OpenspaceCache>().data;
  const auto found = data.find(sid_);
  return found == data.end() ? nullptr : &found->second;
}

int* OpenspacePostList::cachedCommentCount() {
  OpenSpaceRecord* record = cached();
  return record ? &record->comment_count : nullptr;
}

const OpenSpaceRecord* OpenspacePostList::getInfo(Action onLoaded) {
  if (const OpenSpaceRecord* record = cached()) return record;
  const auto listener = [this, onLoaded = std::move(onLoaded)](const core::ServerReply& reply) {
    const auto record = OpenSpaceRecord::read(reply.json);
    if (!record || reply.failed()) return;
    auto& cache = app_.get<OpenspaceCache>();
    cache.data[sid_] = *record;
    cache.favoriteData[sid_] = record->is_favorite;
    cache.notificationData[sid_] = record->is_notification;
    if (onLoaded) onLoaded();
  };
  app_.get<core::Vxnetwork>().networkRequest2(lifetime_,
                                              {.url = "/openspace/get_info.php",
                                               .fields = core::userFields(app_, {{"sid", sid_}}),
                                               .listener = listener});
  return nullptr;
}

void OpenspacePostList::favorite(SpaceId sid) { app_.get<OpenspaceCache>().favorite(sid); }

void OpenspacePostList::favoriteDestory() { app_.get<OpenspaceCache>().favoriteDestory(sid_); }

void OpenspacePostList::setSpacePermission(int permission) {
  if (permission == kOwnerPostsOnly) app_.get<OpenspaceCache>().showNotPostingPopup();
}

void OpenspacePostList::readPoll(const Json& reply) {
  const int limit = reply["unable_to_post"].intOr();
  if (limit == kLimitReached) limitOfComment();
  if (limit == kLimitNear) {
    commentMaxCount_ = reply["max_comment"].intOr(kDefaultLimit);
    remaining_ =
        commentMaxCount_ - reply["comment_count"].intOr(commentMaxCount_ - kDefaultRemaining);
    alertLimitOfComment();
  }
}

void OpenspacePostList::readPollEnd(const Json& reply) {
  if (const auto users = RejectedUser::readList(reply["reject_users"]); !users.empty()) {
    app_.get<OpenspaceCache>().showRejectPopup(lifetime_, users);
  }
}

void OpenspacePostList::alertPopup() {
  if (app_.G.nowPage != kColumnRoom || std::exchange(alertPopupOfComment_, true)) return;
  ui::responsePopup(app_, {.type = ui::Toast::twoLines,
                           .text = withCount(app_, "PostsUntilLimit", remaining_),
                           .subText = withCount(app_, "PostLimitIs", commentMaxCount_),
                           .size = 29,
                           .duration = 3000});
}

void OpenspacePostList::limitPopup(const Group& group) {
  if (app_.G.nowPage != kColumnRoom || std::exchange(limitPopupOfComment, true)) return;
  ui::createBlackFilter(group, {0, ui::kTitleBarHeight, W, app_.H - ui::kTitleBarHeight},
                        Color::grey(0, 200));
  group.newText({.text = core::tr(app_, "PostLimitReached"), .size = 41, .color = kWhite})
      .at(app_.screen().center());
}

}  // namespace vx::openspace
