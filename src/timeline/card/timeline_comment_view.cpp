#include "timeline/card/timeline_comment_view.h"

#include "playback/media_card.h"
#include "timeline/details/comment_area.h"
#include "timeline/details/timeline_comment_option.h"

namespace vx::timeline {

TimelineCommentView::TimelineCommentView(App& app) : app_(app) {
  app.runtime().addEventListener<playback::ContentsCardTap>(
      app.lifetime(), [this](const playback::ContentsCardTap&) { stopAllCard(); });
}

Group TimelineCommentView::newCommentRow(const Group& parent, double y,
                                         std::function<void(const std::string&)> hundler) {
  return app_.get<CommentArea>().newCommentRow(parent, std::move(hundler)).at({0, y});
}

Lifetime TimelineCommentView::openPostDetails(std::function<void(const PostDetails&)> onPost) {
  auto& details = app_.get<TimelineCommentOption>();
  const Lifetime open = details.open();
  details.addEventListener<TimelineCommentOption::PostEvent>(
      open, [onPost = std::move(onPost)](const TimelineCommentOption::PostEvent& event) {
        onPost({event.tags, event.comment});
      });
  return open;
}

}  // namespace vx::timeline
