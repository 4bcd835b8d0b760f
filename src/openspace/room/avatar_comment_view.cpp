#include "openspace/room/avatar_comment_view.h"

#include "contracts/ads.h"
#include "core/library.h"
#include "core/services.h"
#include "core/vxanalysis.h"
#include "openspace/room/reply_comment_view.h"
#include "ui/btn.h"
#include "ui/screen_helpers.h"

namespace vx::openspace {
namespace {

constexpr double kHeaderY = 48;
constexpr double kIconSize = 60;
constexpr double kNameX = 88;
constexpr double kVoiceRowY = 126;
constexpr Rect kStamp{0, 0, 248, 216};
constexpr Rect kPicture{18, 88, 331, 250};
constexpr double kLikeDistance = 72;  // from the reply button
constexpr double kFadeOutTime = 50;
constexpr Color kSubText{104, 118, 126};

}  // namespace

CommentBubble::CommentBubble(App& app, Group group, PostPtr data)
    : CommentObject(app, std::move(group), std::move(data)),
      actions_(app, group_.lifetime(), data_) {
  switch (data_->type) {
    case PostType::voice:
      drawVoice();
      break;
    case PostType::stamp:
      drawStamp();
      break;
    case PostType::picture:
    case PostType::pictureWithVoice:
      drawPicture();
      break;
    case PostType::ad:
      size_ = app.get<contracts::Ads>().showSpaceList(group_, data_->user_image).size();
      break;
    default:
      return;
  }
  if (data_->reply_to) addAnsweredComment();
}

void CommentBubble::dismiss() {
  dropVoice();
  group_.transitionTo(
      {.time = kFadeOutTime, .alpha = 0, .onComplete = [group = group_] { group.removeSelf(); }});
}

void CommentBubble::tapPlay() {
  auto& queue = app_.get<playback::Player>();
  showLoading();
  app_.get<core::Analytics>().logEvent("startIconTap");
  queue.stopPlayerTable();
  app_.runtime().dispatchEvent(CommentPlayEvent{data_->tweet_id});
  queue.tapPlayerBtn();
  app_.get<core::Vxlisten>().playStart(data_->tweet_id);
}

void CommentBubble::tapStop() {
  app_.get<core::Analytics>().logEvent("stopIconTap");
  app_.get<playback::Player>().stopPlayerTable();
}

void CommentBubble::startedEvent() {
  app_.runtime().dispatchEvent(
      CommentVoiceEvent{CommentVoiceEvent::Phase::started, data_->user_id});
}

void CommentBubble::endedEvent() {
  app_.runtime().dispatchEvent(
      CommentVoiceEvent{CommentVoiceEvent::Phase::finished, data_->user_id});
  app_.get<core::Vxlisten>().isset(data_->tweet_id, duration());
}

void CommentBubble::drawVoice() {
  drawCard("Images/avatarComment/bg.png", "Images/avatarComment/detail.png", {40, 80});
  createPlayer({.playBtn = "Images/avatarComment/playIcon.png",
                .stopBtn = "Images/avatarComment/stopIcon.png",
                .playIcon = "Images/avatarComment/triangle.png",
                .spinner = "Images/icon/loadingIcon.png",
                .fontSize = 35},
               {80, kVoiceRowY});
  addReplyAndLike({184, kVoiceRowY}, {74, 84});
}

void CommentBubble::drawStamp() {
  size_ = kStamp.size();
  group_.newHitArea(kStamp).named("stamp").onTap([this] { actions_.menu(); });
  addStamp(group_, kStamp);
  // In the top corners, because stamps have their words at the bottom.
  const Point icon(34, 36);
  group_.newCircle(icon, kIconSize / 2 + 3);
  addUserIcon(group_, icon, kIconSize).onTap([this] { actions_.userMenu(); });
  createPlayer({.playBtn = "Images/avatarStampComment/playIcon.png",
                .stopBtn = "Images/avatarStampComment/stopIcon.png"},
               {kStamp.width - icon.x, icon.y});
}

void CommentBubble::drawPicture() {
  const Group card =
      drawCard("Images/avatarPicComment/commentBg.png", "Images/menuIcon.png", {74, 80});
  addPicture(card, kPicture, "Images/avatarPicComment/maskFile.png");
  group_.newHitArea(kPicture).named("picture").onTap([this] { actions_.showLargePic(); });

  const double rowY = kPicture.bottom() - 38;
  const Rect chip = Rect::around({kPicture.right() - 92, rowY}, {164, 56});
  card.newRoundedRect(chip, chip.height / 2, kWhite.withAlpha(235));
  addReplyAndLike({chip.x + 38, rowY}, {74, 80});
  if (data_->type == PostType::picture) return;
  createPlayer({.playBtn = "Images/avatarPicComment/playBtn.png",
                .stopBtn = "Images/avatarPicComment/stopBtn.png",
                .playIcon = "Images/reply/playIcon.png",
                .spinner = "Images/avatarPicComment/loading.png",
                .fontSize = 24},
               {kPicture.x + 60, rowY});
}

Group CommentBubble::drawCard(const char* background, const char* menuIcon, Size menuHitSize) {
  const Group card = group_.newGroup();
  card.setFlattened(true);
  const Image paper = card.newImage(background);
  paper.setFillColor(data_->background_color.value_or(kWhite).withAlpha(255));
  // Avatars may stand behind a bubble.
  paper.onTapEvent([](const TapEvent&) { return true; });
  size_ = paper.size();

  addUserIcon(card, {20 + kIconSize / 2, kHeaderY}, kIconSize).onTap([this] {
    actions_.userMenu();
  });
  const std::string name = core::textTruncate(app_, data_->user_name, "...", 110, 16);
  card.newText({.text = name, .size = 22, .color = ui::kTextColor, .bold = true})
      .at(Anchor::centerLeft, {kNameX, kHeaderY - 13});
  card.newText({.text = core::diffTime(app_, data_->date), .size = 18, .color = kSubText})
      .at(Anchor::centerLeft, {kNameX, kHeaderY + 14});

  const Point menu(size_.width - 36, kHeaderY);
  ui::newPushImage(app_, {.group = group_,
                          .image = menuIcon,
                          .focus = menu,
                          .filter = Rect::around(menu, menuHitSize),
                          .action = [this] { actions_.menu(); }});
  return card;
}

void CommentBubble::addReplyAndLike(Point replyCenter, Size hitSize) const {
  ui::newPushImage(app_, {.group = group_,
                          .image = "Images/replyIcon.png",
                          .focus = replyCenter,
                          .filter = Rect::around(replyCenter, hitSize),
                          .action = [this] { actions_.reply(); }});
  actions_.addLikeButton({.group = group_,
                          .position = replyCenter + Point(kLikeDistance, 0),
                          .hitSize = hitSize,
                          .plain = "Images/favoriteIcon.png",
                          .pressed = "Images/favoritedIcon.png",
                          .fontColor = kSubText});
}

void CommentBubble::addAnsweredComment() const {
  const Point foot(size_.width / 2, size_.height);
  const Image arrow = group_.newImage("Images/reply/arrow.png").at(foot + Point(0, 18));
  if (!data_->reply_tweet) return;
  const Group cell = group_.newGroup().at({foot.x, arrow.bounds().bottom() + 4});
  cell.attach<ReplyCommentCell>(app_, cell, data_->reply_tweet);
}

}  // namespace vx::openspace
