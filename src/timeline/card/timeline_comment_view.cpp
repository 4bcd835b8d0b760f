#include "timeline/card/timeline_comment_view.h"

#include "playback/media_card.h"
#include "timeline/details/comment_area.h"
#include "timeline/details/timeline_comment_option.h"
#include "timeline/timeline.h"
#include "timeline/timeline_model.h"

namespace vx::timeline {

TimelineCommentView::TimelineCommentView(App& app) : app_(app) {
  app.runtime().addEventListener<playback::ContentsCardTap>(
      app.lifetime(), [this](const playback::ContentsCardTap&) { stopAllCard(); });
}

Group TimelineCommentView::newCommentRow(const Group& parent, double y,
                                         std::function<void(const std::string&)> hundler) {
  return app_.get<CommentArea>().newCommentRow(parent, std::move(hundler)).at({0, y});
}

void TimelineCommentView::getPost(Lifetime owner, PostId mid,
                                  std::function<void(const PostPtr&)> done) {
  auto& model = app_.get<TimelineModel>();
  const auto waiting = std::make_shared<Scope>(std::move(owner));
  model.addEventListener<GetCommentEvent>(
      *waiting, [waiting, mid, done = std::move(done)](const GetCommentEvent& event) {
        if (event.mid != mid || !event.data) return;
        waiting->end();
        done(event.data);
      });
  model.getComment(mid);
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

void TimelineCommentView::share(PostId mid, std::string share_url) {
  // Opened right after a post from the details sheet, so it offers that post's tags.
  auto& details = app_.get<TimelineCommentOption>();
  details.share({.status = mid, .share_url = std::move(share_url), .tag = details.postedTags});
}

void TimelineCommentView::leave(Lifetime visit) {
  app_.G.is_tutorial = false;
  app_.get<timeline::Timeline>().holdDeletes(std::move(visit));
}

}  // namespace vx::timeline
