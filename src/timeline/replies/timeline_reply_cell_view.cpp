#include "timeline/replies/timeline_reply_cell_view.h"

#include <algorithm>

#include "contracts/users.h"
#include "core/library.h"
#include "core/translations.h"
#include "ui/palette.h"
#include "ui/userimage.h"

namespace vx::timeline {
namespace {

constexpr double kBackgroundHeight = 130;
constexpr double kEdge = 10;
constexpr double kTextX = 120;
constexpr double kCommentTop = 50;
constexpr double kFontSize = 22;
constexpr double kIconScale = 0.78;
constexpr double kSeparatorGap = 5;

// Answers the cell's height.
double newComment(App& app, const Group& cell, const TextReplyRecord& reply) {
  const auto text = [&](std::string words, Color color, bool bold = false) {
    return cell.newText(
        {.text = std::move(words), .size = kFontSize, .color = color, .bold = bold});
  };
  cell.newRect({0, 0, W, kBackgroundHeight});
  ui::newCircle(app, {.group = cell,
                      .image_url = reply.userimage_url,
                      .position = {kEdge, kEdge},
                      .size = ui::kIconSize * kIconScale,
                      .notBackground = true})
      .onTap([&app, uid = reply.user_id] {
        if (uid) app.get<contracts::Users>().toggleMiniUserPage(uid);
      });
  const Text age = text(core::diffTime(app, reply.date), ui::kSubTextColor)
                       .at(Anchor::topRight, {W - kEdge, kEdge});
  const Text answer = text(core::tr(app, "ReplyToReply"), ui::kSubTextColor)
                          .at(Anchor::topRight, {age.bounds().x - kEdge, kEdge});
  cell.newHitArea(Rect::around(answer.bounds().center(), {100, 60})).onTap([&app, reply] {
    app.get<TimelineReplyCellView>().dispatchEvent(
        TimelineReplyCellView::ReplyEvent{reply.id, reply.alias});
  });
  // A long name is cut before it reaches "Reply".
  const double room = answer.bounds().x - kTextX - kEdge;
  text(core::textTruncate(app, reply.username, "...", room, kFontSize, true), ui::kGreen, true)
      .at(Anchor::topLeft, {kTextX, kEdge});
  const Text comment = cell.newText({.text = reply.comment,
                                     .size = kFontSize,
                                     .color = ui::kSubTextColor,
                                     .width = W - 170})
                           .at(Anchor::topLeft, {kTextX, kCommentTop});

  const double lineY = std::max(kBackgroundHeight, comment.bounds().bottom()) + kSeparatorGap;
  cell.newLine({{17, lineY + 1}, {W - 17, lineY + 1}}, Color::grey(243), 2);
  return lineY + 2;
}

}  // namespace

void showReply(App& app, const Group& list, const TextReplies& replies) {
  list.removeChildren();
  double y = 0;
  for (const TextReplyRecord& reply : replies) {
    y += newComment(app, list.newGroup().at({0, y}), reply);
  }
}

}  // namespace vx::timeline
