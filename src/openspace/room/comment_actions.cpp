#include "openspace/room/comment_actions.h"

#include "contracts/sharing.h"
#include "contracts/users.h"
#include "core/translations.h"
#include "openspace/room/comment.h"
#include "openspace/room/openspace_comment_model.h"
#include "postcells/large_picture.h"
#include "postcells/set_comment.h"
#include "ui/btn.h"
#include "ui/menu.h"
#include "ui/response_popup.h"
#include "ui/screen_helpers.h"

namespace vx::openspace {
namespace {

constexpr double kOwnLikeAlpha = 0.3;
constexpr double kLikeCountWidth = 30;

constexpr double kViewerBarHeight = 80;
constexpr Size kViewerButtonSize{W / 4, kViewerBarHeight};

}  // namespace

void CommentActions::reply() const {
  app_.get<postcells::SetComment>().replyBox({.replyId = comment_->tweet_id,
                                              .imageUrl = comment_->user_image,
                                              .userName = comment_->user_name});
}

void CommentActions::share() const {
  app_.get<contracts::Sharing>().createMenu(
      {.type = isOwn() ? "my_openspace_comment" : "another_openspace_comment",
       .status = comment_->tweet_id.value,
       .comment_url = comment_->link.empty() ? app_.config.defaultCommentUrl : comment_->link});
}

void CommentActions::menu() const {
  const ui::MenuItem remove{
      .str = core::tr(app_, "DeleteVoice"), .fontColor = ui::kWarningColor, .action = [*this] {
        app_.runtime().dispatchEvent(CommentDeleteEvent{comment_->tweet_id});
      }};
  const ui::MenuItem report{.str = core::tr(app_, "ReportInappropriate_3"),
                            .fontColor = ui::kWarningColor,
                            .close = false,
                            .action = [*this] {
                              app_.get<contracts::Users>().spamPopup(
                                  comment_->user_name, "openspace_tweet", comment_->tweet_id.value,
                                  comment_->user_id);
                            }};
  const ui::MenuItem answer{.str = core::tr(app_, "Reply"), .action = [*this] { reply(); }};
  const ui::MenuItem passOn{.str = core::tr(app_, "ShareVoice"), .action = [*this] { share(); }};
  ui::newMenu(app_, owner_,
              {isOwn() ? remove : report, comment_->type == PostType::stamp ? answer : passOn});
}

void CommentActions::userMenu() const {
  app_.get<contracts::Users>().toggleMiniUserPage(comment_->user_id,
                                                  contracts::Users::ProfileCache::userPage);
}

void CommentActions::tapFavoriteBtn() const {
  if (isOwn()) return;
  auto& model = app_.get<OpenspaceCommentModel>();
  if (comment_->favorited) return model.destroyFavorite(comment_->tweet_id);
  model.favorite(comment_->tweet_id);
  ui::toast(app_, ui::Toast::favorited);
}

void CommentActions::addLikeButton(const LikeButtonOptions& options) const {
  const Group button = options.group.newGroup().at(options.position);
  button.newHitArea(Rect::around({}, options.hitSize));
  const Image plain = button.newImage(options.plain).at({}).faded(isOwn() ? kOwnLikeAlpha : 1);
  const Image pressed = button.newImage(options.pressed).at({});
  const Text count =
      button.newText({.size = options.fontSize, .color = options.fontColor, .bold = true})
          .at(Anchor::centerLeft, {plain.width() / 2 + 2, 0});
  button.onTap([*this] { tapFavoriteBtn(); });

  const auto reloadInfo = [=, *this] {
    const bool liked = comment_->favorited && !isOwn();
    plain.setVisible(!liked);
    pressed.setVisible(liked);
    count.setText(std::to_string(comment_->favorite_count));
    count.setVisible(comment_->favorite_count > 0);
    ui::shrinkToWidth(kLikeCountWidth, count);
  };
  reloadInfo();
  app_.runtime().addEventListener<CommentDataEvent>(
      button.lifetime(), [reloadInfo, id = comment_->tweet_id](const CommentDataEvent& event) {
        if (event.id == id) reloadInfo();
      });
}

Group CommentActions::showLargePic() const {
  const ui::Sheet sheet(app_,
                        {.owner = owner_, .filter = Color::grey(0, 220), .closeOnFilter = true});
  const Group viewer = sheet.group();
  sheet.lifetime().onEnd([&app = app_] { app.stage().setMultitouch(false); });
  const Rect bar(0, app_.H - kViewerBarHeight, W, kViewerBarHeight);
  // The room's viewer fills the screen between the status bar and its own bar.
  postcells::addLargePicture(app_, viewer, *comment_, {0, SH, W, bar.y - SH}, true);
  ui::createBlackFilter(viewer, bar, kBlack);

  const auto slot = [&](int i) {
    return Point((i + 0.5) * kViewerButtonSize.width, bar.center().y);
  };
  const auto button = [&](int index, const char* image, Action action) {
    ui::newPushImage(app_, {.group = viewer,
                            .image = image,
                            .focus = slot(index),
                            .filter = Rect::around(slot(index), kViewerButtonSize),
                            .action = std::move(action)});
  };
  button(0, "Images/Btn/svReplyBtn.png", [*this, sheet] {
    sheet.close();
    reply();
  });
  button(1, "Images/ver3_openspace/shareBtnBg.png", [*this] { share(); });
  addLikeButton({.group = viewer,
                 .position = slot(2),
                 .hitSize = kViewerButtonSize,
                 .plain = "Images/Btn/svLikeBtn.png",
                 .pressed = "Images/Btn/svLikePushed.png",
                 .fontSize = 21,
                 .fontColor = kWhite});
  button(3, "Images/ver3_openspace/menuBtnBg.png", [*this] { menu(); });
  return viewer;
}

}  // namespace vx::openspace
