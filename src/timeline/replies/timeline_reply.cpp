#include "timeline/replies/timeline_reply.h"

#include <cmath>

#include "core/library.h"
#include "core/translations.h"
#include "timeline/details/comment_area.h"
#include "timeline/replies/timeline_reply_cell_view.h"
#include "ui/loading.h"
#include "ui/response_popup.h"

namespace vx::timeline {
namespace {

constexpr double kBarHeight = 90;

}  // namespace

void TimelineReply::build(const Group& page) {
  content_ = page;
  replyId_.reset();
  lastAttempt_.reset();
  lastSent_.clear();

  noReplies_ =
      page.newText({.text = core::tr(app_, "NoReplies"), .size = 24, .color = ui::kSubTextColor})
          .at(Anchor::center, {W / 2, app_.H / 2 - 90})
          .hidden();

  // Its white runs on below the screen.
  const Group bar = page.newGroup().at({0, app_.H - kBarHeight});
  bar.newRect({0, 0, W, kBarHeight + app_.H}).swallowInput();
  bar.newLine({{0, 1}, {W, 1}}, ui::kHairline, 2);
  placeholder_ =
      bar.newText(
             {.text = core::tr(app_, "ReplyPlaceholder"), .size = 23, .color = ui::kSubTextColor})
          .at(Anchor::centerLeft, {20, kBarHeight / 2});
  counter_ = bar.newText({.size = 23, .color = ui::kSubTextColor})
                 .at(Anchor::centerRight, {W - 20, kBarHeight / 2});
  field_ = newTextField(bar, {.frame = {10, 10, W - 110, 70},
                              .fontSize = 23,
                              .listener = [this](const TextFieldEvent& event) {
                                showCount();
                                if (event.phase == TextFieldEvent::Phase::submitted) post();
                              }});
  showCount();

  app_.get<TimelineReplyCellView>().addEventListener<TimelineReplyCellView::ReplyEvent>(
      visit(), [this](const auto& event) { setReply(event.reply_id, event.reply_user_alias); });
  app_.get<TimelineReplyView>().addEventListener<TimelineReplyView::PostReplyEvent>(
      visit(), [this](const auto& event) {
        app_.get<TimelineReplyModel>().post(mid_, event.comment, replyId_);
      });
  app_.get<TimelineReplyModel>().addEventListener<TimelineReplyModel::PostEvent>(
      visit(), [this](const auto& event) {
        if (event.mid == mid_) posted(event);
      });
}

void TimelineReply::enterScene(const Json& params) {
  PostScene::enterScene(params);
  field_.setKeyboardFocus();
}

void TimelineReply::showReplies(const TextReplies& replies) {
  showReply(app_, scrollView_.content(), replies);
  noReplies_.setVisible(replies.empty());
  if (!lastSent_.empty()) scrollView_.scrollToEnd(100);
}

void TimelineReply::setText(const std::string& text) const {
  field_.setText(text);
  showCount();
}

void TimelineReply::showCount() const {
  const std::string text = field_.text();
  counter_.setText(std::to_string(kLongestComment - core::utf8len(text)));
  placeholder_.setVisible(text.empty());
}

void TimelineReply::setReply(ReplyId id, const std::string& alias) {
  replyId_ = id;
  setText('@' + alias + ' ');
  field_.setKeyboardFocus();
}

bool TimelineReply::commentChecker(const std::string& text) const {
  if (!text.empty() && core::utf8len(text) <= kLongestComment) return true;
  ui::toast(app_, core::tr(app_, text.empty() ? "ReplyIsEmpty" : "ReplyTooLong"));
  return false;
}

void TimelineReply::post() {
  app_.stage().dismissKeyboard();
  const double second = std::floor(app_.timers().wallTime());
  if (std::exchange(lastAttempt_, second) == second) return;
  const std::string text = field_.text();
  if (!commentChecker(text) || text == lastSent_) return;
  lastSent_ = text;
  app_.get<TimelineReplyView>().dispatchEvent(TimelineReplyView::PostReplyEvent{text});
  loading_ = ui::loadingModal(app_, {.group = content_, .passTouches = true});
  setText("");
}

void TimelineReply::posted(const TimelineReplyModel::PostEvent& event) {
  loading_.removeSelf();
  if (event.sent) {
    replyId_.reset();
    return app_.get<TimelineReplyModel>().get(mid_);
  }
  ui::toast(app_, ui::Toast::failedToPost);
  lastAttempt_.reset();
  lastSent_.clear();
  if (field_.text().empty()) setText(event.comment);
}

}  // namespace vx::timeline
