#include "postcells/cells/cell_parts.h"

#include <algorithm>

#include "contracts/discovery.h"
#include "contracts/users.h"
#include "core/downloads.h"
#include "core/library.h"
#include "core/translations.h"
#include "postcells/page_rule.h"
#include "ui/userimage.h"

namespace vx::postcells {
namespace {

constexpr double kTail = 12;  // the part of a bubble's picture that points at the icon
constexpr double kWideMargin = 12;
constexpr double kIconSize = 84;
constexpr double kIconGap = 4;
constexpr double kReplyIconSize = 90;  // of a voice; the other replies show theirs at 0.8
constexpr double kReplyBubbleX = 125;

constexpr double kHeaderSize = 16;
constexpr double kHeaderGap = 10;

constexpr double kBannerHeight = 34;
constexpr double kBannerGap = 8;
constexpr double kBannerTextSize = 20;

constexpr double kTagSize = 19;
constexpr double kFirstTagX = 50;
constexpr double kTagGap = 10;

// The stretch of the cell that the icon and the bubble share.
Rect lane(const CellState& cell) {
  return cell.wide ? Rect(kWideMargin, 0, W - 2 * kWideMargin, 0) : Rect(0, 0, kCellWidth, 0);
}

void addRevoiceBanner(const CellState& cell, const std::string& name) {
  App& app = cell.app;
  const Rect frame =
      cell.wide ? Rect(130, 0, W - 160, kBannerHeight) : Rect(15, 0, 440, kBannerHeight);
  cell.group.newRoundedRect(frame, 4).setAlpha(0.87);
  const Image icon = cell.group.newImage("Images/icon/tlRevoice.png")
                         .at(Anchor::centerLeft, {frame.x + 10, kBannerHeight / 2});
  const Point start(icon.bounds().right() + 10, kBannerHeight / 2);
  const std::string suffix = core::tr(app, "ReVoiced");
  const double room = frame.right() - 10 - start.x -
                      app.stage().measureText({.text = suffix, .size = kBannerTextSize}).width;
  cell.group
      .newText({.text = core::textTruncate(app, name, "...", room, kBannerTextSize) + suffix,
                .size = kBannerTextSize,
                .color = Color::grey(140)})
      .at(Anchor::centerLeft, start);
}

}  // namespace

bool isOwnSide(const CellState& cell) {
  if (cell.isReply || !isOwn(cell.app, *cell.post)) return false;
  const Page page = pageOnShow(cell.app);
  return !cell.wide || page == Page::closeSpaceTweet || page == Page::home;
}

Bubble addBubble(const CellState& cell, const std::string& image, const char* ownImage) {
  Bubble bubble;
  if (cell.post->revoiced_user_name && !cell.isReply) {
    addRevoiceBanner(cell, *cell.post->revoiced_user_name);
    bubble.top = kBannerHeight + kBannerGap;
  }
  addIcon(cell, bubble.top + kIconSize / 2);

  const bool ownSide = isOwnSide(cell);
  const double besideIcon = cell.isReply ? kReplyBubbleX : lane(cell).x + kIconSize + kIconGap;
  bubble.body = cell.group.newGroup().at({ownSide ? lane(cell).x : besideIcon + kTail, bubble.top});
  // The own side's picture is drawn from the same one, so it is turned round all the same.
  bubble.image = bubble.body.newImage(ownSide && ownImage ? ownImage : image);
  bubble.size = {bubble.image.width() - kTail, bubble.image.height()};
  if (ownSide) {
    bubble.image.setScale(-1, 1);
  } else {
    bubble.image.translate({-kTail, 0});
  }
  tintAsBubble(cell, bubble.image);
  return bubble;
}

void tintAsBubble(const CellState& cell, const Image& image) {
  image.setFillColor(cell.post->background_color.value_or(kWhite).withAlpha(255));
}

void addIcon(const CellState& cell, double centerY) {
  const PostType type = cell.post->type;
  const bool smallReply = type == PostType::stamp || type == PostType::picture ||
                          type == PostType::pictureWithVoice || type == PostType::spaceLink;
  const double size = cell.isReply ? kReplyIconSize * (smallReply ? 0.8 : 1) : kIconSize;
  double x = isOwnSide(cell) ? lane(cell).right() - size : lane(cell).x;
  if (cell.isReply) x = kReplyBubbleX - kIconGap - size;
  ui::newCircle(cell.app, {.group = cell.group,
                           .image_url = cell.post->user_image,
                           .position = {x, centerY - size / 2},
                           .size = size})
      .named("posterIcon")
      .onTap([&app = cell.app, uid = cell.post->user_id] {
        if (pageOnShow(app) != Page::tutorial) app.get<contracts::Users>().toggleMiniUserPage(uid);
      });
}

std::string addHeader(const CellState& cell, const Group& body, double left, double right,
                      double nameWidth, Color color) {
  App& app = cell.app;
  const auto add = [&](std::string text, double x) {
    return body.newText({.text = std::move(text), .size = kHeaderSize, .color = color})
        .at(Anchor::centerRight, {x, kHeaderHeight / 2 + 1});
  };
  const Text date = add(pageOnShow(app) == Page::tutorial ? core::tr(app, "FewSeconds")
                                                          : core::diffTime(app, cell.post->date),
                        right);
  if (nameWidth <= 0) return {};
  const double nameEnd = right - date.width() - kHeaderGap;
  std::string name = core::textTruncate(app, cell.post->user_name, "...",
                                        std::min(nameWidth, nameEnd - left), kHeaderSize);
  if (name.empty()) name = core::tr(app, "NoName");
  add(name, nameEnd);
  return name;
}

bool hasTagRow(const PostRecord& post) { return post.tags && !post.tags->empty(); }

void addTagRow(const CellState& cell, const Group& body, double centerY) {
  if (!hasTagRow(*cell.post)) return;
  App& app = cell.app;
  const auto& tags = *cell.post->tags;
  const bool anyEvent = std::ranges::any_of(tags, &PostTagRecord::event);
  body.newImage(anyEvent ? "Images/icon/tag_event.png" : "Images/icon/tag.png").at({30, centerY});

  const double rowWidth = cell.wide ? 420 : 270;
  const double bubbleEnd = kFirstTagX + rowWidth + 3 * kTagGap;
  double drawn = 0;
  double x = kFirstTagX;
  for (const PostTagRecord& tag : tags) {
    // The gaps do not count towards the row's width, but they must not lead out of the bubble.
    const double room = std::min(rowWidth - drawn, bubbleEnd - x);
    if (room <= kFirstTagX) break;
    const Color color = tag.color.value_or(tag.event ? Color{236, 89, 82} : Color{123, 203, 65});
    const Text title =
        body.newText({.text = core::textTruncate(app, tag.title, "...", room, kTagSize),
                      .size = kTagSize,
                      .color = color})
            .at(Anchor::centerLeft, {x, centerY});
    const Rect bounds = title.bounds();
    body.newHitArea(Rect::around(bounds.center(), {bounds.width + 7, bounds.height + 20}))
        .onTap([&app, tag = tag.title] { app.get<contracts::Discovery>().openTagTimeline(tag); });
    drawn += bounds.width;
    x += bounds.width + kTagGap;
  }
}

void addRemoteImage(App& app, const Group& holder, const std::string& url,
                    std::function<void(const Image&)> arrange) {
  app.get<core::Downloads>().checkDownload(
      holder.lifetime(), url, [holder, arrange = std::move(arrange)](const core::Download& file) {
        arrange(file.ok ? holder.newImage(file.name, file.dir) : Image());
      });
}

PostCell finishCell(const CellState& cell, double height) {
  cell.group.newHitArea({0, 0, kCellWidth, height}).toBack();
  return {.group = cell.group,
          .height = height,
          .player = cell.player,
          .id = firstId({cell.post->tweet_id, cell.post->cid})};
}

}  // namespace vx::postcells
