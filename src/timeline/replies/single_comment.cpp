#include "timeline/replies/single_comment.h"

#include "core/scene_library.h"
#include "core/vxanalysis.h"
#include "timeline/card/card_tags.h"
#include "timeline/replies/timeline_reply.h"
#include "timeline/replies/timeline_reply_cell_view.h"
#include "timeline/timeline.h"
#include "timeline/timeline_model.h"

namespace vx::timeline {

namespace {

// Home's cell goes once the page has begun to leave, so that the gap closes in sight.
constexpr double kHomeCellDelay = 500;
constexpr double kBelowPicture = 150;

}  // namespace

void SingleComment::build(const Group& /*page*/) {
  card_.reset();
  replies_ = scrollView_.content().newGroup();
  app_.get<Timeline>().holdDeletes(visit());
  app_.get<TimelineModel>().addEventListener<GetCommentEvent>(visit(), [this](const auto& event) {
    if (event.mid == mid_ && !card_) showContents(*event.data);
  });
  // "Reply" on any reply opens the thread of the post.
  app_.get<TimelineReplyCellView>().addEventListener<TimelineReplyCellView::ReplyEvent>(
      visit(), [this](const auto&) {
        app_.get<core::SceneLibrary>().gotoScene(TimelineReply::kName,
                                                 Json::object({{"mid", mid_}}));
        app_.get<core::Vxanalysis>().session("timeline_reply");
      });
  app_.get<TimelineCommentView>().addEventListener(visit(), [this](const CardEvent& event) {
    if (event.name != CardEvent::Name::deleted || event.data->mid != mid_) return;
    app_.get<core::SceneLibrary>().goScene();
    App& app = app_;
    app.timers().performWithDelay(app.lifetime(), kHomeCellDelay,
                                  [&app, mid = mid_] { app.get<Timeline>().commentDelete(mid); });
  });
}

void SingleComment::showContents(const PostRecord& post) {
  // The cache may know the post from a row that somebody revoiced.
  const auto record = std::make_shared<PostRecord>(post);
  record->revoiced_user_name.reset();
  // Under the card; under a full-size picture once it is placed, by its height, the status bar,
  // 150 and the tags.
  const Action placeReplies = [this] {
    const auto picture = card_->shownPictureHeight();
    replies_.setY(picture ? *picture + SH + kBelowPicture + tagsHeight(app_, *card_->record())
                          : card_->height());
  };
  card_ = std::make_unique<PostCard>(
      app_, record,
      CardOptions{.offersPostPage = false, .fullsize = true, .onResize = placeReplies});
  card_->show(scrollView_.content());
  placeReplies();
}

void SingleComment::showReplies(const TextReplies& replies) { showReply(app_, replies_, replies); }

void SingleComment::exitScene() { app_.get<TimelineCommentView>().stopAllCard(); }

}  // namespace vx::timeline
