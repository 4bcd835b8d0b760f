#include "openspace/room/reply_comment_view.h"

#include "core/downloads.h"
#include "ui/userimage.h"

namespace vx::openspace {
namespace {

constexpr playback::VoicePlayerOptions kSingle{.notPlayerTable = true};
constexpr double kIconSize = ui::kIconSize / 2;
constexpr double kSecondsSize = 24;
constexpr Rect kStamp = Rect::around({0, 86.8}, {173.6, 173.6});
constexpr double kStampScale = 0.7;
constexpr Rect kPhoto = Rect::around({0, 84}, {158.88, 140});

}  // namespace

ReplyCommentCell::ReplyCommentCell(App& app, Group group, PostPtr data)
    : CommentObject(app, std::move(group), std::move(data)) {
  switch (data_->type) {
    case PostType::voice:
      drawVoice();
      break;
    case PostType::stamp:
      drawStamp();
      break;
    case PostType::picture:
    case PostType::pictureWithVoice:
      drawPhoto();
      break;
    default:
      break;
  }
}

void ReplyCommentCell::tapPlay() {
  app_.get<playback::Player>().stopPlayerTable();
  play();
}

void ReplyCommentCell::drawVoice() {
  const Group card = group_.newGroup();
  card.setFlattened(true);
  const double middle = card.newImage("Images/reply/bg.png").at(Anchor::topCenter, {}).height() / 2;
  addUserIcon(card, {-52, middle}, kIconSize);
  createPlayer({.playBtn = "Images/reply/playBtn.png",
                .stopBtn = "Images/reply/stopBtn.png",
                .playIcon = "Images/reply/playIcon.png",
                .fontSize = kSecondsSize},
               {30, middle}, kSingle);
}

void ReplyCommentCell::drawStamp() {
  group_.newRect(kStamp, kClear);
  const Group holder = group_.newGroup();
  app_.get<core::Downloads>().checkDownload(
      holder.lifetime(), data_->sub_status, [holder](const core::Download& file) {
        holder.newImage(file.name, file.dir).at(kStamp.center()).scaled(kStampScale);
      });
  addUserIcon(group_, kStamp.at(Anchor::topLeft) + Point(0, 32), kIconSize);
  createPlayer({.playBtn = "Images/avatarStampComment/playIcon.png",
                .stopBtn = "Images/avatarStampComment/stopIcon.png"},
               kStamp.at(Anchor::topRight) + Point(0, 32), kSingle);
}

void ReplyCommentCell::drawPhoto() {
  const Group card = group_.newGroup();
  card.setFlattened(true);
  card.newImage("Images/reply/phote/bg.png").at(kPhoto.center());
  addPicture(card, kPhoto, "Images/reply/phote/mask.png");
  addUserIcon(card, kPhoto.at(Anchor::topLeft) + Point(6, 18), kIconSize);
  if (data_->type == PostType::picture) return;
  createPlayer({.playBtn = "Images/reply/phote/playBtn.png",
                .stopBtn = "Images/reply/phote/stopBtn.png",
                .playIcon = "Images/reply/phote/playIcon.png",
                .fontSize = kSecondsSize},
               kPhoto.at(Anchor::bottomCenter) - Point(0, 32), kSingle);
}

}  // namespace vx::openspace
