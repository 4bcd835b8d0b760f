#include "timeline/card/timeline_comment_view.h"

#include "playback/media_card.h"
#include "timeline/details/comment_area.h"

namespace vx::timeline {

TimelineCommentView::TimelineCommentView(App& app) : app_(app) {
  app.runtime().addEventListener<playback::ContentsCardTap>(
      app.lifetime(), [this](const playback::ContentsCardTap&) { stopAllCard(); });
}

Group TimelineCommentView::newCommentRow(const Group& parent, double y,
                                         std::function<void(const std::string&)> hundler) {
  return app_.get<CommentArea>().newCommentRow(parent, std::move(hundler)).at({0, y});
}

}  // namespace vx::timeline
