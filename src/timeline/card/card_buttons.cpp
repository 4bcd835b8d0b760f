#include "timeline/card/card_buttons.h"

#include "contracts/users.h"
#include "core/scene_library.h"
#include "core/translations.h"
#include "core/vxanalysis.h"
#include "timeline/card/tag_field.h"
#include "timeline/details/timeline_comment_option.h"
#include "timeline/timeline_model.h"
#include "ui/menu.h"
#include "ui/response_popup.h"
#include "ui/screen_helpers.h"

namespace vx::timeline {
namespace {

using Name = CardEvent::Name;

constexpr auto kGood = "Images/timeline/goodicon.png";
constexpr auto kGoodPushed = "Images/timeline/goodiconpushed.png";
constexpr auto kRevoice = "Images/timeline/revoiceicon.png";
constexpr auto kRevoicePushed = "Images/timeline/revoiceiconpushed.png";

constexpr auto kAddTag = "タグ付け";

constexpr Color kOffColor = Color::grey(139);
constexpr Color kGoodColor{241, 82, 100};
constexpr Color kRevoiceColor{254, 202, 86};

constexpr double kMiddle = 24;
constexpr double kIconLeft = 46;  // of an icon's left edge, before its button's x
constexpr double kShareIconLeft = 16;
constexpr double kCountLeft = 40;  // after the button's x
constexpr double kCountWidth = 54;
constexpr Rect kTapArea{-46, -14, 100, 70};

void pop(const DisplayObject& icon) {
  icon.cancelTransitions();
  icon.setScale(1.6);
  icon.transitionTo({.time = 200, .xScale = 1, .yScale = 1, .easing = Easing::outExpo});
}

}  // namespace

CardButtons::CardButtons(App& app, Group group, PostPtr post, bool offersPostPage)
    : app_(app), group_(group), post_(std::move(post)), offersPostPage_(offersPostPage) {
  good_ = addButton(50, {kGood, kGoodPushed}, [this] { tapGood(); });
  revoice_ = addButton(150, {kRevoice, kRevoicePushed}, [this] { tapRevoice(); });
  replies_ = addButton(250, {"Images/timeline/commenticon.png"},
                       [this] { gotoPage("Controller.timelineReply", "timeline_reply"); });
  if (post_->type != PostType::video) {
    // A flip book is dubbed page by page in its composer.
    addButton(350, {"Images/timeline/microphoneicon.png"}, [this] {
      app_.get<TimelineCommentView>().stopAllCard();
      const bool manga = post_->type == PostType::manga;
      gotoPage(manga ? "Controller.mangaUpload" : "Controller.afreco", manga ? nullptr : "afreco");
    });
  }
  addButton(
      470, {"Images/timeline/shareicon.jpg"}, [this] { share(); }, kShareIconLeft);
  addButton(580, {"Images/timeline/menueicon.png"}, [this] { openMenu(); });

  if (isOwn()) {
    for (const Button& inert : {good_, revoice_}) {
      inert.icon.setAlpha(0.5);
      inert.group.removeInputListeners();
    }
  }
  refresh();
}

CardButtons::Button CardButtons::addButton(double x, const std::vector<std::string>& pictures,
                                           Action action, double iconLeft) const {
  const Group button = group_.newGroup().at({x, 0});
  button.newHitArea(kTapArea);
  button.onTap(std::move(action));
  return {button, button.newMovieClip(pictures).at(Anchor::centerLeft, {-iconLeft, kMiddle}),
          button.newText({.size = 24}).at(Anchor::centerLeft, {kCountLeft, kMiddle})};
}

void CardButtons::refresh() const {
  const auto show = [](const Button& button, int count, bool on, Color onColor) {
    button.icon.setFrame(on ? 1 : 0);
    button.count.setText(std::to_string(count));
    button.count.setTextColor(on ? onColor : kOffColor);
    ui::shrinkToWidth(kCountWidth, button.count);
  };
  show(good_, post_->favorite_count, post_->favorited && !isOwn(), kGoodColor);
  show(revoice_, post_->revoice_count, post_->revoiced && !isOwn(), kRevoiceColor);
  show(replies_, post_->reply_count, false, kOffColor);
}

Group CardButtons::creaetTreeBtn() const {
  const Button tree = addButton(0, {"Images/timeline/contentstreeicon.png"},
                                [this] { gotoPage("Controller.contentsTree", "contentsTree"); });
  tree.count.removeSelf();
  tree.group.setVisible(post_->type != PostType::video);
  return tree.group;
}

void CardButtons::announce(Name name) const {
  app_.get<TimelineCommentView>().dispatchEvent({name, post_});
}

// The card changes its own record first, since the model may hold another one or none.
void CardButtons::tapGood() {
  const bool likes = !post_->favorited;
  setFavorited(*post_, likes);
  refresh();
  pop(good_.icon);
  auto& model = app_.get<TimelineModel>();
  if (likes) {
    ui::responsePopup(
        app_, {.type = ui::Toast::picture, .text = core::tr(app_, "Liked"), .image = kGoodPushed});
    model.postLike(post_->mid);
  } else {
    model.postUnlike(post_->mid);
  }
  announce(likes ? Name::favorite : Name::unfavorite);
}

void CardButtons::tapRevoice() {
  if (post_->revoiced) {
    ui::newMenu(app_, group_.lifetime(),
                {{.str = core::tr(app_, "DeleteRevoice"), .fontColor = ui::kRed, .action = [this] {
                    unrevoice();
                  }}});
    return;
  }
  setRevoiced(*post_, true);
  refresh();
  pop(revoice_.icon);
  ui::responsePopup(
      app_,
      {.type = ui::Toast::picture, .text = core::tr(app_, "RevoicedIt"), .image = kRevoicePushed});
  app_.get<TimelineModel>().postRevoice(post_->mid);
  announce(Name::revoice);
}

void CardButtons::unrevoice() {
  setRevoiced(*post_, false);
  refresh();
  pop(revoice_.icon);
  app_.get<TimelineModel>().postUnrevoice(post_->mid);
  announce(Name::unrevoice);
}

void CardButtons::share() const {
  app_.get<TimelineCommentView>().stopAllCard();
  app_.get<TimelineCommentOption>().share({.status = post_->mid, .share_url = post_->link});
  announce(Name::share);
}

void CardButtons::openMenu() const {
  app_.get<TimelineCommentView>().stopAllCard();
  std::vector<ui::MenuItem> items;
  const auto add = [&](const char* key, Action action) {
    items.push_back({.str = core::tr(app_, key), .action = std::move(action)});
  };
  if (isOwn()) {
    add("DeleteVoice", [this] { destroy(); });
  } else {
    add("ReportInappropriate_3", [this] { spam(); });
  }
  items.back().fontColor = ui::kWarningColor;
  if (offersPostPage_) {
    add("VoicePage", [this] { gotoPage("Controller.singleComment", "voice_page"); });
  }
  if (post_->type != PostType::video) {
    add("ContentsTree", [this] { gotoPage("Controller.contentsTree", "contentsTree"); });
  }
  // The same words in every language.
  items.push_back(
      {.str = kAddTag, .action = [this] { openTagField(app_, group_.lifetime(), *post_); }});
  ui::newMenu(app_, group_.lifetime(), std::move(items));
}

void CardButtons::spam() const {
  app_.get<contracts::Users>().spamPopup(post_->user_name, "timeline_tweet", post_->mid.value,
                                         post_->user_id);
  announce(Name::spam);
}

void CardButtons::destroy() const {
  app_.get<TimelineModel>().destroyComment(post_->mid);
  announce(Name::deleted);
}

void CardButtons::gotoPage(const char* scene, const char* analysisName) const {
  app_.get<core::SceneLibrary>().gotoScene(scene, Json::object({{"mid", post_->mid}}));
  if (analysisName) app_.get<core::Vxanalysis>().session(analysisName);
}

}  // namespace vx::timeline
