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

  noReplies_ = page.newGroup().at({W / 2, app_.H / 2 - 90}).hidden();
  noReplies_.newImage("Images/timeline/noReplies.png").at(Anchor::bottomCenter, {0, -30});
  noReplies_.newText({.text = core::tr(app_, "NoReplies"), .size = 24, .color = ui::kSubTextColor})
      .at(Anchor::center, {});

  const Group bar = page.newGroup().at({0, app_.H - kBarHeight});
  bar.newRect({0, 0, W, kBarHeight}).swallowInput();
  bar.newLine({{0, 0}, {W, 0}}, ui::kHairline, 2);
  bar.newRoundedRect({14, 14, W - 104, 64}, 32, ui::kBackground);
  counter_ = bar.newText({.size = 23, .color = ui::kSubTextColor})
                 .at(Anchor::centerRight, {W - 22, kBarHeight / 2});
  field_ = newTextField(bar, {.frame = {32, 16, W - 140, 60},
                              .placeholder = core::tr(app_, "ReplyPlaceholder"),
                              .fontSize = 23,
                              .listener = [this](const TextFieldEvent& event) {
                                showCount();
                                if (event.phase == TextFieldEvent::Phase::submitted) post();
                              }});
  showCount();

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
  showReply(app_, scrollView_.content(), replies,
            [this](const TextReplyRecord& reply) { setReply(reply); });
  noReplies_.setVisible(replies.empty());
  if (!lastSent_.empty()) scrollView_.scrollToEnd(100);
}

void TimelineReply::setText(const std::string& text) const {
  field_.setText(text);
  showCount();
}

void TimelineReply::showCount() const {
  counter_.setText(std::to_string(kLongestComment - core::utf8len(field_.text())));
}

void TimelineReply::setReply(const TextReplyRecord& reply) {
  replyId_ = reply.id;
  setText('@' + reply.alias + ' ');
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
  app_.get<TimelineReplyModel>().post(mid_, text, replyId_);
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
