#include "timeline/card/timeline_comment_view.h"

#include "playback/media_card.h"
#include "timeline/details/comment_area.h"
#include "timeline/timeline_model.h"

namespace vx::timeline {

TimelineCommentView::TimelineCommentView(App& app) : app_(app) {
  app.runtime().addEventListener<playback::ContentsCardTap>(
      app.lifetime(), [this](const playback::ContentsCardTap&) { stopAllCard(); });
}

void TimelineCommentView::setLiked(PostId mid, bool liked) {
  auto& model = app_.get<TimelineModel>();
  liked ? model.postLike(mid) : model.postUnlike(mid);
}

void TimelineCommentView::setRevoiced(PostId mid, bool revoiced) {
  auto& model = app_.get<TimelineModel>();
  revoiced ? model.postRevoice(mid) : model.postUnrevoice(mid);
}

Group TimelineCommentView::newCommentRow(const Group& parent, double y,
                                         std::function<void(const std::string&)> hundler) {
  return app_.get<CommentArea>().newCommentRow(parent, std::move(hundler)).at({0, y});
}

}  // namespace vx::timeline
