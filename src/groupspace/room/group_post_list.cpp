#include "groupspace/room/group_post_list.h"

#include "groupspace/closespace_model.h"

namespace vx::groupspace {

GroupPostList::GroupPostList(App& app, const Group& group)
    : PostListController(app, group,
                         {.pagePath = "/closespace/get_tweets_desc.php",
                          .threadPath = "/closespace/get_reply_comment.php",
                          .pollPath = "/closespace/polling.php",
                          .statusPath = "/closespace/set_status.php",
                          .statusEndsWithUid = true,
                          .layout = {.gap = 28, .threadStart = {150, 54}, .threadGap = 8},
                          .commentType = postcells::WidthType::wide,
                          .stopImage = "Images/autoPlayStopBtn.png",
                          .knownPostClosesBar = true,
                          .pollInterval = 100,
                          .pollRetryDelay = 100,
                          .drawsUsersFirst = true,
                          .drawUsers = &openspace::OsRightArea::loginUsers}) {}

const GroupSpaceRecord* GroupPostList::getInfo(SpaceId sid) {
  return app_.get<ClosespaceModel>().getSpaceInfo(sid);
}

int* GroupPostList::cachedCommentCount() {
  GroupSpaceRecord* record = app_.get<ClosespaceModel>().find(sid_);
  return record ? &record->comment_count : nullptr;
}

}  // namespace vx::groupspace
