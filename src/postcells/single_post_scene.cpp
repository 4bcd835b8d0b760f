#include "postcells/single_post_scene.h"

#include <cmath>

#include "contracts/discovery.h"
#include "contracts/stamps.h"
#include "contracts/timeline.h"
#include "contracts/users.h"
#include "core/back_library.h"
#include "core/downloads.h"
#include "core/library.h"
#include "core/scene_library.h"
#include "core/services.h"
#include "core/session.h"
#include "core/translations.h"
#include "core/vxanalysis.h"
#include "core/vxnetwork.h"
#include "postcells/cells/cell_parts.h"
#include "postcells/cells/voice_controls.h"
#include "postcells/large_picture.h"
#include "postcells/page_rule.h"
#include "postcells/parent_thread.h"
#include "postcells/post_actions.h"
#include "postcells/reply_box.h"
#include "postcells/reply_tools.h"
#include "postcells/set_comment.h"
#include "recording/post_comment.h"
#include "ui/btn.h"
#include "ui/link_box.h"
#include "ui/loading.h"
#include "ui/menu.h"
#include "ui/page_view.h"
#include "ui/response_popup.h"
#include "ui/userimage.h"
#include "ui/vxpopup.h"

namespace vx::postcells {
namespace {

constexpr Color kPage = Color::grey(248);
constexpr Color kVoicePanel{45, 53, 56};
constexpr double kVoiceBlockHeight = 550;
constexpr double kPostHeaderHeight = 95;
constexpr double kPlaceholderHeight = 300;
constexpr double kCountsHeight = 80;
constexpr double kBarHeight = 109;
constexpr double kRowHeight = 50;
constexpr double kBoxHeight = 110;
constexpr double kChipsPerRow = 4;
constexpr double kBarButton = 46;
constexpr double kRevealTime = 300;
constexpr double kThreadIndent = 120;
constexpr double kThreadSlideTime = 200;
constexpr double kScrollUpTime = 150;
constexpr double kDeleteDelay = 1000;
constexpr double kOwnAlpha = 0.3;

void openUserPage(App& app, UserId uid) {
  app.G.target_uid.push_back(uid);
  app.get<core::SceneLibrary>().gotoScene("lib.userpageCreate",
                                          Json::object({{"target_uid", uid}}));
}

}  // namespace

void SinglePostScene::willEnterScene(const Json& params) {
  const ui::PageView page = ui::newPageView(
      app_, {.group = view(), .title = core::tr(app_, "Voices"), .background = kPage});
  page_ = page.group;
  // The content scrolls above the foot of the screen, where the reply tools come.
  scrollView_ = ScrollView(page.content, {.frame = {0, 0, W + 10, app_.H - 280}});
  page.titleBarGroup.toFront();
  loading_ = ui::loadingModal(
      app_, {.group = page.content, .frame = Rect{0, 120, W, app_.H - 120}, .passTouches = true});
  if (params["mid"].exists()) {
    return fetch("/timeline/show.php", params["mid"].textOr(), "timeline");
  }
  if (params["cid"].exists()) {
    return fetch("/openspace/show.php", params["cid"].textOr(), "openspace");
  }
  for (const char* key : {"voiceData", "paramsData", "data"}) {
    if (const PostPtr post = PostRecord::read(params[key])) {
      record_ = params[key];
      return show(post);
    }
  }
  app_.timers().post(visit(), [&app = app_] { app.get<core::BackLibrary>().action(); });
}

void SinglePostScene::enterScene(const Json& params) {
  app_.G.nowPage = kName;
  app_.G.is_tutorial = false;
  app_.get<core::SceneLibrary>().enterPage(visit(), {kName, params});
  app_.get<core::Analytics>().logEvent("singleCommentPage");
  app_.get<SetComment>().playStop();
  app_.get<core::Vxlisten>().playLocation = "single_page";
  scrollView_.scrollToStart(kScrollUpTime);
  tools_ = newReplyTools(app_, visit(), ReplyToolsLook::backing);
  // A stamp or a picture posted from the panel is the reply.
  app_.get<contracts::Stamps>().endAction.set(visit(), [this] {
    if (!replying_) return;
    tools_.setVisible(false);
    app_.G.replyID = {};
    app_.get<SetComment>().replyRemove(false);
  });
  app_.get<contracts::Timeline>().leave(visit());
}

// A voice that arrives after the page was left, or after a stop, plays nothing.
void SinglePostScene::exitScene() {
  app_.get<SetComment>().playStop();
  if (cell_ && cell_->player) cell_->player->stop();
  loading_.removeSelf();
  app_.get<contracts::Stamps>().close();
  cell_.reset();
}

void SinglePostScene::fetch(const char* path, const std::string& id, const char* playType) {
  app_.get<core::Vxlisten>().playType = playType;
  app_.get<core::Vxnetwork>().networkRequest2(
      visit(), {.url = path,
                .fields = core::userFields(app_, {{"mid", id}}),
                .listener =
                    [this](const core::ServerReply& reply) {
                      if (reply["data"]["is_deleted"].textOr() == "1") {
                        loading_.removeSelf();
                        ui::toast(app_, ui::Toast::pageNotFound);
                        return;
                      }
                      if (const PostPtr post = PostRecord::read(reply["data"])) {
                        record_ = reply["data"];
                        show(post);
                      }
                    },
                .gaveUp = [this] { loading_.removeSelf(); }});
}

void SinglePostScene::show(const PostPtr& post) {
  loading_.removeSelf();
  main_ = scrollView_.content().newGroup();
  // Not a cell of a list: no list hears of its voice.
  cell_ = newCellState(app_, {}, post);
  cell_->owner = visit();
  cell_->quiet = true;
  cell_->listensToPictures = false;
  cell_->countsBySecond = true;
  const bool hasVoice = post->type == PostType::voice || post->type == PostType::pictureWithVoice;
  if (hasVoice) addVoice(*cell_);

  const double top = ui::kTitleBarHeight;
  blockReady_ = true;
  if (post->type == PostType::voice) {
    addVoiceBlock(top);
  } else if (post->type == PostType::picture || post->type == PostType::pictureWithVoice) {
    addPictureBlock(top);
  } else {
    rest_ = main_.newGroup().at({0, top});
  }
  waitForBlock(0);
}

void SinglePostScene::addVoiceBlock(double top) {
  const PostPtr& post = cell_->post;
  const Group block = main_.newGroup();
  block.newRect({0, top, W, kVoiceBlockHeight}, kVoicePanel);
  if (!post->userbackground_url.empty()) {
    addRemoteImage(app_, block, post->userbackground_url, [top](const Image& picture) {
      if (!picture) return;
      picture.setScale(W / picture.width());
      picture.at(Anchor::topLeft, {0, top}).toBack();
    });
  }
  const Point icon{165, top + 210};
  // The default icon until the poster's own has come; it leads to the poster's page too, so that a
  // poster whose icon cannot be had is still within reach.
  const Image fallback = main_.newImage("Images/ver3_leftMenu/bigUserIcon.png").at(icon);
  fallback.onTap([&app = app_, uid = post->user_id] { openUserPage(app, uid); });
  app_.get<core::Downloads>().checkDownload(
      main_.lifetime(), post->user_image, [this, fallback, icon, post](const core::Download& file) {
        if (!file.ok) return;
        fallback.removeSelf();
        ui::newCircle(app_,
                      {.group = main_,
                       .image_url = post->user_image,
                       .position = icon - Point(ui::kLargeIconSize / 2, ui::kLargeIconSize / 2),
                       .size = ui::kLargeIconSize})
            .onTap([&app = app_, uid = post->user_id] { openUserPage(app, uid); });
      });
  addNames({icon.x, icon.y + 115}, 28, {icon.x, icon.y + 140}, 26, kWhite);
  const Point player{450, top + 280};
  main_.newImage("Images/Btn/scPlayBg.png").at(player);
  cell_->voice->inCell = addVoiceControls(*cell_, main_, player, PlayButton::single);
  rest_ = main_.newGroup().at({0, top + kVoiceBlockHeight});
}

// The name in bold, and under it the alias, which the profile cache fills in.
void SinglePostScene::addNames(Point name, double nameSize, Point alias, double aliasSize,
                               Color color) {
  const PostRecord& post = *cell_->post;
  const bool centred = color == kWhite;
  const Anchor anchor = centred ? Anchor::center : Anchor::centerLeft;
  const double width = centred ? W / 2 : W - name.x - 120;
  main_
      .newText({.text = core::textTruncate(app_, post.user_name, "...", width, nameSize),
                .size = nameSize,
                .color = color,
                .bold = true})
      .at(anchor, name);
  const Text aliasText = main_.newText({.size = aliasSize, .color = color}).at(anchor, alias);
  app_.get<contracts::Users>().userInfo(post.user_id, "alias", aliasText);
}

void SinglePostScene::addPictureBlock(double top) {
  const PostPtr& post = cell_->post;
  main_.newRect({0, top, W, kPostHeaderHeight}, Color::grey(247));
  constexpr double kIcon = ui::kIconSize * 0.68;
  ui::newCircle(app_, {.group = main_,
                       .image_url = post->user_image,
                       .position = {10, top + (kPostHeaderHeight - kIcon) / 2},
                       .size = kIcon})
      .onTap([&app = app_, uid = post->user_id] { openUserPage(app, uid); });
  const double middle = top + kPostHeaderHeight / 2;
  addNames({110, middle - 10}, 26, {110, middle + 20}, 18, Color::grey(30));
  main_.newText({.text = core::diffTime(app_, post->date), .size = 16, .color = Color::grey(110)})
      .at(Anchor::bottomRight, {W - 10, top + 85});
  const double pictureTop = top + kPostHeaderHeight;
  const Group placeholder = main_.newGroup();
  placeholder.newRect({0, pictureTop, W, kPlaceholderHeight}, kWhite);
  placeholder.newText({.text = core::tr(app_, "Loading"), .size = 23, .color = Color::grey(170)})
      .at({W / 2, pictureTop + kPlaceholderHeight / 2});
  rest_ = main_.newGroup().at({0, pictureTop + kPlaceholderHeight});
  blockReady_ = false;
  // A picture that cannot be had leaves the placeholder, and the rest comes after the waits.
  addRemoteImage(
      app_, main_, pictureUrl(*post, true), [this, placeholder, pictureTop](const Image& picture) {
        if (!picture) return;
        blockReady_ = true;
        placeholder.removeSelf();
        picture.setScale(W / picture.width());
        picture.at(Anchor::topLeft, {0, pictureTop}).toBack();
        const double bottom = pictureTop + picture.contentBounds().height;
        if (cell_->player) {
          const Point center{W / 2, bottom - 65};
          main_.newImage("Images/background/largePicturePlayBack.png").at(center);
          cell_->voice->inCell = addVoiceControls(*cell_, main_, center, PlayButton::wide);
        }
        rest_.setY(bottom);
        if (restLaidOut_) fitContent();
      });
}

void SinglePostScene::waitForBlock(int waits) {
  if (blockReady_ || waits >= kBlockWaits) return layOutRest();
  app_.timers().performWithDelay(visit(), kBlockWait, [this, waits] { waitForBlock(waits + 1); });
}

void SinglePostScene::layOutRest() {
  restLaidOut_ = true;
  double y = cell_->post->mid ? addCounts(0) : 0;
  y = addLink(y);
  restHeight_ = addTags(y);
  fitContent();
  addThread();
}

void SinglePostScene::fitContent() const {
  scrollView_.setContentLength(threadHeight_ + rest_.y() + restHeight_);
}

// The counts lie under the bar until the first revoice or good.
double SinglePostScene::addCounts(double top) {
  const Group counts = rest_.newGroup().at({0, top});
  counts.newRect({0, 0, W, kCountsHeight}, kWhite);
  const Text revoices =
      counts.newText({.size = 24, .color = kBlack}).at(Anchor::centerLeft, {40, kCountsHeight / 2});
  const Text goods = counts.newText({.size = 24, .color = kBlack});
  const auto label = [&](const char* key) {
    return counts.newText({.text = core::tr(app_, key), .size = 22, .color = Color::grey(130)});
  };
  const Text revoiceLabel = label("ReVoice");
  const Text goodLabel = label("Good");
  counts.newRect({30, 78, W - 60, 2}, Color::grey(230));

  const Group bar = rest_.newGroup();
  const bool revealed = cell_->good.count > 0 || cell_->revoice.count > 0;
  bar.setY(top + (revealed ? kCountsHeight - 1 : 0));
  bar.newRect({0, 0, W, kBarHeight}, kWhite).swallowInput();
  addActionBar(bar);
  // The group under a voice block comes down by the counts row, which then stands above the bar.
  // Under a picture the group stays, and the bar comes down instead: the counts row would cover
  // the bottom of the picture and its play panel.
  const bool slides = cell_->post->type == PostType::voice;
  const auto shown = std::make_shared<bool>(revealed);
  const auto redraw = [cell = cell_.get(), revoices, goods, revoiceLabel, goodLabel, bar, top,
                       counts, slides, shown, this] {
    revoices.setText(std::to_string(cell->revoice.count));
    revoiceLabel.at(Anchor::centerLeft, {revoices.contentBounds().right() + 15, kCountsHeight / 2});
    goods.setText(std::to_string(cell->good.count));
    goods.at(Anchor::centerLeft, {revoiceLabel.contentBounds().right() + 100, kCountsHeight / 2});
    goodLabel.at(Anchor::centerLeft, {goods.contentBounds().right() + 15, kCountsHeight / 2});
    if ((cell->good.count == 0 && cell->revoice.count == 0) || std::exchange(*shown, true)) {
      return;
    }
    if (!slides) {
      bar.transitionTo({.time = kRevealTime, .y = top + kCountsHeight - 1});
      return;
    }
    restHeight_ += kCountsHeight;
    rest_.transitionTo(
        {.time = kRevealTime, .y = rest_.y() + kCountsHeight, .onComplete = [this, counts] {
           counts.setY(counts.y() - kCountsHeight);
           fitContent();
         }});
  };
  redraw();
  cell_->redraw.add(rest_.lifetime(), redraw);
  rest_.newRect({30, top + kCountsHeight + kBarHeight - 14, W - 60, 2}, Color::grey(230));
  return top + kCountsHeight + kBarHeight;
}

// Reply, revoice, good and menu, each from its left edge and centred on the bar's height.
void SinglePostScene::addActionBar(const Group& bar) {
  const double middle = kBarHeight / 2;
  const auto quarter = [](int index) {
    return Rect{W / 4 * index, (kBarHeight - 95) / 2, W / 4, 95};
  };
  const auto button = [&](const std::string& image, double left, std::optional<Rect> area,
                          Action action) {
    return ui::newPushImage(app_, {.group = bar,
                                   .image = image,
                                   .focus = Point(left + kBarButton / 2, middle),
                                   .filter = area,
                                   .action = std::move(action)});
  };
  const bool own = isOwn(app_, *cell_->post);
  const auto pair = [&](const char* offImage, const char* onImage, double left,
                        std::optional<Rect> area, Reaction CellState::*reaction,
                        void (*tap)(const CellPtr&, From)) {
    const Action action = [cell = cell_, tap] { tap(cell, From::viewer); };
    const Group off = button(offImage, left, area, action);
    const Group on = button(onImage, left, area, action);
    if (own) off.setAlpha(kOwnAlpha);
    const auto redraw = [state = &((*cell_).*reaction), off, on] {
      off.setVisible(!state->on);
      on.setVisible(state->on);
    };
    redraw();
    cell_->redraw.add(bar.lifetime(), redraw);
  };
  button("Images/Btn/svReplyBtn.png", W * 0.2 - 80, quarter(0), [this] { reply(); });
  pair("Images/Btn/svRevoiceBtn.png",
       own ? "Images/Btn/svRevoiceBtn.png" : "Images/Btn/svRevoicePushed.png", W * 0.4 - 50, {},
       &CellState::revoice, tapRevoice);
  pair("Images/Btn/svLikeBtn.png", "Images/Btn/svLikePushed.png", W * 0.6, quarter(2),
       &CellState::good, tapGood);
  button("Images/ver3_openspace/menuBtnBg.png", W * 0.8, quarter(3), [this] { openMenu(); });
}

void SinglePostScene::reply() {
  const PostRecord& post = *cell_->post;
  if (app_.userInfoData.registered()) {
    replying_ = true;
    tools_.toFront();
    tools_.setVisible(true);
  }
  const PostId id = firstId({post.mid, post.tweet_id});
  app_.G.replyID = id;
  app_.get<ReplyBox>().open({.replyId = id,
                             .imageUrl = post.user_image,
                             .userName = post.user_name,
                             .onClose = visit().guard([this] {
                               tools_.setVisible(false);
                               replying_ = false;
                             })});
}

void SinglePostScene::openMenu() const {
  App& app = app_;
  const PostPtr post = cell_->post;
  std::vector<ui::MenuItem> rows;
  if (isOwn(app, *post)) {
    // The page goes first, and the post a moment later.
    rows.push_back({.str = core::tr(app, "DeleteVoice"),
                    .fontColor = ui::kRed,
                    .action = [&app, id = firstId({post->mid, post->tweet_id})] {
                      app.get<core::BackLibrary>().action();
                      app.timers().performWithDelay(
                          app.get<core::Session>().lifetime(), kDeleteDelay, [&app, id] {
                            deleteComment(app, id);
                            app.get<recording::PostComment>().timelineRefresh();
                          });
                    }});
  } else {
    rows.push_back({.str = core::tr(app, "Report"),
                    .fontColor = ui::kRed,
                    .close = false,
                    .action = [&app, post, id = firstId({post->cid, post->mid})] {
                      app.get<contracts::Users>().spamPopup(post->user_name, "timeline_tweet",
                                                            id.value, post->user_id);
                    }});
  }
  rows.push_back({.str = core::tr(app, "ShareVoice"), .action = [&app, post] {
                    sharePost(app, *post, false, app.config.menuDefaultCommentUrl);
                  }});
  ui::newMenu(app, visit(), std::move(rows));
}

double SinglePostScene::addLink(double top) {
  rest_.newRect({0, top, W, kRowHeight + kBoxHeight}, kWhite);
  rest_.newText({.text = core::tr(app_, "LinkToVoice"), .size = 18, .color = ui::rgbFunction(4)})
      .at(Anchor::centerLeft, {50, top + kRowHeight / 2});
  ui::newLinkBox(app_, {.group = rest_,
                        .fieldLayer = page_,
                        .frame = {40, top + kRowHeight + (kBoxHeight - 60) / 2, W - 80, 60},
                        .link = cell_->post->link,
                        .fontSize = 26,
                        .topLimit = ui::kTitleBarHeight});
  return top + kRowHeight + kBoxHeight;
}

double SinglePostScene::addTags(double top) {
  const auto& tags = cell_->post->tags;
  if (!tags) return top;
  rest_.newRect({30, top, W - 60, 2}, Color::grey(230));
  const double row = top + 2;
  rest_.newRect({0, row, W, kRowHeight}, kWhite);
  rest_.newText({.text = core::tr(app_, "Tags"), .size = 18, .color = ui::rgbFunction(4)})
      .at(Anchor::centerLeft, {50, row + kRowHeight / 2});
  const double area = row + kRowHeight;
  std::vector<std::string> titles;
  for (const PostTagRecord& tag : *tags) titles.push_back(tag.title);
  const double rows = std::max(1.0, std::ceil(titles.size() / kChipsPerRow));
  rest_.newRect({0, area, W, kBoxHeight * rows}, kWhite);
  if (titles.empty()) {
    rest_
        .newText(
            {.text = core::tr(app_, "NoTagsByVoicePage"), .size = 24, .color = Color::grey(100)})
        .at(Anchor::centerLeft, {50, area + kBoxHeight / 2});
  } else {
    app_.get<contracts::Discovery>().newPostTags(rest_, {55, area + 10}, titles, record_);
  }
  return area + kBoxHeight * rows;
}

// The posts answered stand at the main block's place, which moves down under them.
void SinglePostScene::addThread() {
  const auto replyBtn = visit().guard([this] {
    if (!app_.userInfoData.registered()) return;
    replying_ = !tools_.isVisible();
    tools_.toFront();
    tools_.setVisible(replying_);
  });
  loadParentThread(app_, rest_.lifetime(), cell_->post->reply_to,
                   [this, replyBtn](const std::vector<PostPtr>& thread) {
                     if (thread.empty()) return;
                     const Group group =
                         scrollView_.content().newGroup().at({kThreadIndent, ui::kTitleBarHeight});
                     const double height = addThreadCells(app_, group, thread, 10, replyBtn);
                     ui::vxpopup::show(group);
                     threadHeight_ = height;
                     main_.transitionTo({.time = kThreadSlideTime, .y = height});
                     fitContent();
                   });
}

}  // namespace vx::postcells
