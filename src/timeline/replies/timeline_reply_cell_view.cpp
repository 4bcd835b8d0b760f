#include "timeline/replies/timeline_reply_cell_view.h"

#include <algorithm>

#include "contracts/users.h"
#include "core/library.h"
#include "core/translations.h"
#include "ui/palette.h"
#include "ui/userimage.h"

namespace vx::timeline {
namespace {

constexpr double kLeastHeight = 130;
constexpr double kTextX = 120;
constexpr double kLineY = 32;
constexpr double kFontSize = 22;

// Answers the cell's height.
double newComment(App& app, const Group& cell, const TextReplyRecord& reply, Action onReply) {
  const auto text = [&](std::string words, Color color, bool bold = false) {
    return cell.newText(
        {.text = std::move(words), .size = kFontSize, .color = color, .bold = bold});
  };
  ui::newCircle(app, {.group = cell,
                      .image_url = reply.userimage_url,
                      .position = {20, 18},
                      .size = 80,
                      .notBackground = true})
      .onTap([&app, uid = reply.user_id] {
        if (uid) app.get<contracts::Users>().toggleMiniUserPage(uid);
      });
  const Text age = text(core::diffTime(app, reply.date), ui::kSubTextColor)
                       .at(Anchor::centerRight, {W - 18, kLineY});
  const Text answer = text(core::tr(app, "ReplyToReply"), ui::kSubTextColor, true)
                          .at(Anchor::centerRight, {age.bounds().x - 18, kLineY});
  cell.newHitArea(Rect::around(answer.bounds().center(), {100, 60})).onTap(std::move(onReply));
  const double room = answer.bounds().x - kTextX - 18;
  text(core::textTruncate(app, reply.username, "...", room, kFontSize, true), ui::kDarkGreen, true)
      .at(Anchor::centerLeft, {kTextX, kLineY});
  const Text comment = cell.newText({.text = reply.comment,
                                     .size = kFontSize,
                                     .color = Color::grey(90),
                                     .width = W - 170})
                           .at(Anchor::topLeft, {kTextX, 54});

  const double height = std::max(kLeastHeight, comment.bounds().bottom() + 16) + 5;
  cell.newRect({0, 0, W, height}).toBack();
  cell.newLine({{17, height - 1}, {W - 17, height - 1}}, Color::grey(243), 2);
  return height;
}

}  // namespace

void showReply(App& app, const Group& list, const TextReplies& replies,
               const std::function<void(const TextReplyRecord&)>& onReply) {
  list.removeChildren();
  double y = 0;
  for (const TextReplyRecord& reply : replies) {
    y += newComment(app, list.newGroup().at({0, y}), reply, [=] { onReply(reply); });
  }
}

}  // namespace vx::timeline
