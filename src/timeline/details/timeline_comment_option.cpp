#include "timeline/details/timeline_comment_option.h"

#include "contracts/discovery.h"
#include "contracts/sharing.h"
#include "contracts/timeline.h"
#include "core/library.h"
#include "core/session.h"
#include "core/translations.h"
#include "platform/display/scroll_view.h"
#include "recording/post_comment.h"
#include "timeline/details/comment_area.h"
#include "ui/page_view.h"

namespace vx::timeline {
namespace {

constexpr double kFadeTime = 200;  // as the sheet slides in, and once it has slid out

}  // namespace

TimelineCommentOption::TimelineCommentOption(App& app) : app_(app) {
  app.get<core::Session>().logoutActions.add(app.lifetime(), [this] { postedTags.clear(); });
}

Lifetime TimelineCommentOption::open() {
  auto& pipeline = app_.get<recording::PostComment>();
  auto& tags = app_.get<contracts::Discovery>();
  const ui::Sheet sheet(app_, {.motion = ui::Motion::fromBottom,
                               .time = sceneTimer[1],
                               .fadeTime = kFadeTime,
                               .holdAutoPlay = true,
                               .onClose = [this, &pipeline, &tags] {
                                 app_.stage().dismissKeyboard();
                                 pipeline.voicePic = false;
                                 tags.data.clear();
                               }});
  pipeline.is_Recoding.hold(sheet.lifetime());

  const auto details = std::make_shared<PostEvent>();
  const Action post = [this, sheet, details, &tags] {
    if (!tags.data.empty()) details->tags = core::join(tags.data, ", ");
    postedTags = tags.data;
    dispatchEvent(*details);
    sheet.close();
  };
  const Action cancel = [this, sheet] {
    dispatchEvent(CancelEvent());
    sheet.close();
  };
  const ui::PageView page = ui::newPageView(app_, {.group = sheet.group(),
                                                   .title = core::tr(app_, "PostDetails"),
                                                   .titleSize = kHeaderTitleSize,
                                                   .back = ui::BackStyle::cross,
                                                   .backAction = cancel,
                                                   .background = ui::rgbFunction(2)});
  ui::newNextButton(app_,
                    {.bar = page.titleBarGroup, .str = core::tr(app_, "Post"), .action = post});
  const ScrollView scrollView(
      page.content, {.frame = page.body, .endPadding = 40, .listener = [this](const auto& event) {
                       if (event.phase == ScrollEvent::Phase::began) app_.stage().dismissKeyboard();
                     }});
  app_.get<CommentArea>().newCommentRow(
      scrollView.content(), [details](const std::string& text) { details->comment = text; });
  tags.newTagSection({.group = scrollView.content(), .y = contracts::Timeline::kCommentRowHeight});
  return sheet.lifetime();
}

void TimelineCommentOption::share(Share post) {
  const Action closed = [this, post] {
    dispatchEvent(ShareEvent{post.status, post.share_url});
    if (post.onComplete) post.onComplete();
  };
  const ShareOptions options{.status = post.status.value,
                             .tag = std::move(post.tag),
                             .comment_url = std::move(post.share_url),
                             .action = closed};
  const Lifetime session = app_.get<core::Session>().lifetime();
  app_.timers().post(session,
                     [=, this] { app_.get<contracts::Sharing>().createPopup(session, options); });
}

}  // namespace vx::timeline
