#include "postcells/single_post_scene.h"

#include <cmath>

#include "contracts/players.h"
#include "contracts/stamps.h"
#include "core/back_library.h"
#include "core/downloads.h"
#include "core/library.h"
#include "core/scene_library.h"
#include "core/services.h"
#include "core/translations.h"
#include "core/vxanalysis.h"
#include "core/vxnetwork.h"
#include "postcells/cells/cell_parts.h"
#include "postcells/cells/controls.h"
#include "postcells/cells/voice_controls.h"
#include "postcells/large_picture.h"
#include "postcells/parent_thread.h"
#include "postcells/reply_tools.h"
#include "postcells/set_comment.h"
#include "ui/loading.h"
#include "ui/page_view.h"
#include "ui/response_popup.h"
#include "ui/userimage.h"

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
constexpr double kRevealTime = 300;
constexpr double kThreadIndent = 120;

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
  // The reply tools take the foot of the screen only while they are shown.
  scrollView_ = ScrollView(page.content, {.frame = {0, 0, W + 10, app_.H}, .endPadding = 280});
  page.titleBarGroup.toFront();
  loading_ = ui::loadingModal(
      app_, {.group = page.content, .frame = Rect{0, 120, W, app_.H - 120}, .passTouches = true});
  shown_.renew();
  if (params["mid"].exists()) return fetch("/timeline/show.php", params["mid"].textOr());
  if (params["cid"].exists()) return fetch("/openspace/show.php", params["cid"].textOr());
  for (const char* key : {"voiceData", "paramsData", "data"}) {
    if (const PostPtr post = PostRecord::read(params[key])) return show(post);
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
  tools_ = newReplyTools(app_, visit());
  app_.get<contracts::Stamps>().endAction.set(visit(), [this] {
    tools_.setVisible(false);
    app_.G.replyID = {};
    app_.get<SetComment>().replyRemove(false);
  });
}

// A voice that arrives after the page was left, or after a stop, plays nothing.
void SinglePostScene::exitScene() {
  shown_.end();
  app_.get<SetComment>().playStop();
  if (cell_ && cell_->player) cell_->player->stop();
  loading_.removeSelf();
  cell_.reset();
}

void SinglePostScene::fetch(const char* path, const std::string& id) {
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
                      if (const PostPtr post = PostRecord::read(reply["data"])) show(post);
                    },
                .gaveUp = [this] { loading_.removeSelf(); }});
}

void SinglePostScene::show(const PostPtr& post) {
  loading_.removeSelf();
  const Group content = scrollView_.content();
  cell_ = newCellState(app_, content, post);
  cell_->replyBtn = visit().guard([this] {
    tools_.toFront();
    tools_.setVisible(true);
  });
  cell_->replyClosed = visit().guard([this] { tools_.setVisible(false); });
  const bool hasVoice = post->type == PostType::voice || post->type == PostType::pictureWithVoice;
  if (hasVoice) addVoice(*cell_);

  const double top = ui::kTitleBarHeight;
  if (post->type == PostType::voice) return layOutRest(addVoiceBlock(top));
  if (post->type == PostType::picture || post->type == PostType::pictureWithVoice) {
    return addPictureBlock(top);
  }
  layOutRest(top);
}

double SinglePostScene::addVoiceBlock(double top) {
  const PostRecord& post = *cell_->post;
  const Group content = scrollView_.content();
  const Group block = content.newContainer({0, top, W, kVoiceBlockHeight});
  block.newRect({0, top, W, kVoiceBlockHeight}, kVoicePanel);
  if (!post.userbackground_url.empty()) {
    addRemoteImage(app_, block, post.userbackground_url, [top](const Image& picture) {
      if (!picture) return;
      picture.setScale(W / picture.width());
      picture.at(Anchor::topLeft, {0, top}).toBack();
    });
  }
  const Point icon{165, top + 210};
  ui::newCircle(app_, {.group = content,
                       .image_url = post.user_image,
                       .position = icon - Point(ui::kLargeIconSize / 2, ui::kLargeIconSize / 2),
                       .size = ui::kLargeIconSize})
      .onTap([&app = app_, uid = post.user_id] { openUserPage(app, uid); });
  content.newText({.text = post.user_name, .size = 28, .color = kWhite, .bold = true})
      .at({icon.x, icon.y + 115});
  content.newImage("Images/Btn/scPlayBg.png").at({450, top + 280});
  addVoiceControls(*cell_, content, {450, top + 280}, PlayButton::wide);
  return top + kVoiceBlockHeight;
}

// The rest of the page waits for the picture, which gives the block its height.
void SinglePostScene::addPictureBlock(double top) {
  const PostRecord& post = *cell_->post;
  const Group content = scrollView_.content();
  content.newRect({0, top, W, kPostHeaderHeight}, Color::grey(247));
  constexpr double kIcon = ui::kIconSize * 0.68;
  ui::newCircle(app_, {.group = content,
                       .image_url = post.user_image,
                       .position = {10, top + (kPostHeaderHeight - kIcon) / 2},
                       .size = kIcon})
      .onTap([&app = app_, uid = post.user_id] { openUserPage(app, uid); });
  content.newText({.text = post.user_name, .size = 26, .color = Color::grey(30), .bold = true})
      .at(Anchor::centerLeft, {110, top + kPostHeaderHeight / 2 - 10});
  content.newText({.text = core::diffTime(app_, post.date), .size = 16, .color = Color::grey(110)})
      .at(Anchor::bottomRight, {W - 10, top + 85});
  const double pictureTop = top + kPostHeaderHeight;
  const Group placeholder = content.newGroup();
  placeholder.newRect({0, pictureTop, W, kPlaceholderHeight}, kWhite);
  placeholder.newText({.text = core::tr(app_, "Loading"), .size = 23, .color = Color::grey(170)})
      .at({W / 2, pictureTop + kPlaceholderHeight / 2});
  addRemoteImage(
      app_, content, pictureUrl(post, true), [this, placeholder, pictureTop](const Image& picture) {
        if (!picture) return layOutRest(pictureTop + kPlaceholderHeight);
        placeholder.removeSelf();
        picture.setScale(W / picture.width());
        picture.at(Anchor::topLeft, {0, pictureTop});
        const double bottom = pictureTop + picture.contentBounds().height;
        if (cell_->player) {
          const Point center{W / 2, bottom - 65};
          scrollView_.content().newImage("Images/background/largePicturePlayBack.png").at(center);
          addVoiceControls(*cell_, scrollView_.content(), center, PlayButton::wide);
        }
        layOutRest(bottom);
      });
}

void SinglePostScene::layOutRest(double top) {
  rest_ = scrollView_.content().newGroup().at({0, top});
  double y = cell_->post->mid ? addCounts(0) : 0;
  y = addLink(y);
  y = addTags(y);
  addThread(y);
  scrollView_.setContentLength(top + y);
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
  addViewerBar(cell_, bar, kBarHeight / 2,
               [&app = app_] { app.get<core::BackLibrary>().action(); });
  const auto redraw = [cell = cell_.get(), revoices, goods, revoiceLabel, goodLabel, bar, top] {
    revoices.setText(std::to_string(cell->revoice.count));
    revoiceLabel.at(Anchor::centerLeft, {revoices.contentBounds().right() + 15, kCountsHeight / 2});
    goods.setText(std::to_string(cell->good.count));
    goods.at(Anchor::centerLeft, {revoiceLabel.contentBounds().right() + 100, kCountsHeight / 2});
    goodLabel.at(Anchor::centerLeft, {goods.contentBounds().right() + 15, kCountsHeight / 2});
    if ((cell->good.count > 0 || cell->revoice.count > 0) && bar.y() == top) {
      bar.transitionTo({.time = kRevealTime, .y = top + kCountsHeight - 1});
    }
  };
  redraw();
  cell_->redraw.add(rest_.lifetime(), redraw);
  rest_.newRect({30, top + kCountsHeight + kBarHeight - 14, W - 60, 2}, Color::grey(230));
  return top + kCountsHeight + kBarHeight;
}

double SinglePostScene::addLink(double top) {
  rest_.newRect({0, top, W, kRowHeight + kBoxHeight}, kWhite);
  rest_.newText({.text = core::tr(app_, "LinkToVoice"), .size = 18, .color = ui::rgbFunction(4)})
      .at(Anchor::centerLeft, {50, top + kRowHeight / 2});
  // A long link is cut at the screen's edge with an ellipsis, rather than by the edge.
  constexpr double kLinkSize = 26;
  rest_
      .newText({.text = core::textTruncate(app_, cell_->post->link, "...", W - 100, kLinkSize),
                .size = kLinkSize,
                .color = Color::grey(100)})
      .at(Anchor::centerLeft, {50, top + kRowHeight + kBoxHeight / 2});
  return top + kRowHeight + kBoxHeight;
}

double SinglePostScene::addTags(double top) {
  const auto& tags = cell_->post->tags;
  if (!tags) return top;
  rest_.newRect({30, top, W - 60, 2}, Color::grey(230));
  rest_.newRect({0, top + 2, W, kRowHeight + kBoxHeight}, kWhite);
  rest_.newText({.text = core::tr(app_, "Tags"), .size = 18, .color = ui::rgbFunction(4)})
      .at(Anchor::centerLeft, {50, top + 2 + kRowHeight / 2});
  std::string line;
  for (const PostTagRecord& tag : *tags) line += (line.empty() ? "#" : "　#") + tag.title;
  rest_
      .newText({.text = line.empty() ? core::tr(app_, "NoTagsByVoicePage") : line,
                .size = 24,
                .color = Color::grey(100),
                .width = W - 100})
      .at(Anchor::topLeft, {50, top + 2 + kRowHeight + 10});
  return top + 2 + kRowHeight + kBoxHeight;
}

void SinglePostScene::addThread(double top) {
  loadParentThread(app_, rest_.lifetime(), cell_->post->reply_to,
                   [this, top](const std::vector<PostPtr>& thread) {
                     const Group group = rest_.newGroup().at({kThreadIndent, top + 20}).faded(0);
                     addThreadCells(app_, group, thread, 10);
                     group.transitionTo({.time = 200, .alpha = 1});
                   });
}

}  // namespace vx::postcells
