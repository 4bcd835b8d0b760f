#include "postcells/comment_overlay.h"

#include <cmath>

#include "contracts/users.h"
#include "core/library.h"
#include "core/translations.h"
#include "playback/sound.h"
#include "postcells/parent_thread.h"
#include "ui/btn.h"
#include "ui/palette.h"
#include "ui/userimage.h"

namespace vx::postcells {
namespace {

constexpr double kSlideTime = 200;
constexpr Color kTitleColor{141, 204, 68};
constexpr Color kHeaderColor{36, 41, 45};
constexpr Color kRowBorder{224, 232, 237};
constexpr double kHeaderHeight = 280;
constexpr double kThreadIndent = 200;
constexpr double kThreadGap = 10;

}  // namespace

CommentOverlay::CommentOverlay(App& app) : app_(app) {}
CommentOverlay::~CommentOverlay() = default;

void CommentOverlay::show(const PostPtr& post) {
  group_.removeSelf();
  group_ = app_.stage().newGroup().at({W, 0});
  group_.newRect(app_.screen(), Color::grey(248)).swallowInput();
  scrollView_ = ScrollView(group_, {.frame = {0, 0, W + 10, app_.H - 280}});

  const double top = ui::kTitleBarHeight;
  addHeader(*post, top);
  addDisc(*post);
  addRows(*post, top + kHeaderHeight);

  const Group bar = group_.newGroup();
  bar.newRect({0, 0, W, ui::kTitleBarHeight}, kTitleColor).swallowInput();
  bar.newText({.text = core::tr(app_, "Voices"), .size = 36, .color = kWhite})
      .at({W / 2, ui::kTitleY});
  const Group chevron = bar.newGroup();
  chevron.newLine({{40, SH + 30}, {25, SH + 45}, {40, SH + 60}}, kWhite, 5);
  bar.newHitArea({0, SH, 90, 90}).onTap([this] { close(); });

  if (post->reply_to) {
    loadParentThread(app_, group_.lifetime(), post->reply_to,
                     [this](const std::vector<PostPtr>& thread) { showThread(thread); });
  }
  group_.transitionTo({.time = kSlideTime, .x = 0, .easing = Easing::inQuad});
}

void CommentOverlay::close() {
  voice_.reset();
  if (!group_) return;
  const Group group = std::exchange(group_, {});
  group.transitionTo({.time = kSlideTime, .x = W, .easing = Easing::inQuad, .onComplete = [group] {
                        group.removeSelf();
                      }});
}

void CommentOverlay::addHeader(const PostRecord& post, double top) {
  const Group content = scrollView_.content();
  content.newRect({0, top, W, kHeaderHeight}, kHeaderColor);
  constexpr double kIcon = ui::kIconSize * 1.22;
  ui::newCircle(app_, {.group = content,
                       .image_url = post.user_image,
                       .position = {20, top + (kHeaderHeight - kIcon) / 2},
                       .size = kIcon});
  // The play disc takes the right of the block.
  content
      .newText({.text = core::textTruncate(app_, post.user_name, "...", 215, 35),
                .size = 35,
                .color = kWhite})
      .at(Anchor::centerLeft, {155, top + kHeaderHeight / 2 - 23});
  const Text alias = content.newText({.size = 21, .color = kWhite})
                         .at(Anchor::centerLeft, {W / 2 - 110, top + kHeaderHeight / 2 + 23});
  app_.get<contracts::Users>().userInfo(post.user_id, "alias", alias);
}

// Downloads the voice at each tap and plays it as soon as it is there.
void CommentOverlay::addDisc(const PostRecord& post) {
  const Group disc = scrollView_.content().newGroup().at({W - 185, 265});
  disc.newCircle({0, 3}, 70, {75, 90, 104});
  disc.newRect({0, 3 - 70, 300, 140}, {75, 90, 104});
  disc.newCircle({0, 0}, 70, kWhite);
  disc.newRect({0, -70, 300, 140}, kWhite);
  disc.newCircle({0, 3}, 52, {63, 184, 114});
  const Shape button = disc.newCircle({0, 0}, 52, {141, 208, 95}).named("play disc");
  disc.newImage("Images/ver3_image/playIcon.png").at({4, 0});
  disc.newText({.text = std::to_string(toInt(std::ceil(post.duration))) + "s",
                .size = 40,
                .color = {141, 208, 95},
                .bold = true})
      .at(Anchor::centerLeft, {80, 0});
  button.onTap([this, url = post.status] {
    voice_ = std::make_unique<playback::Sound>(app_, group_.lifetime(), [this](auto phase) {
      if (phase == playback::Sound::Phase::downloaded) voice_->play();
    });
    voice_->download(url);
  });
}

void CommentOverlay::addRows(const PostRecord& post, double top) {
  const Group content = scrollView_.content();
  content.newRect({0, top, W, 60}, Color::grey(248)).setStroke(kRowBorder, 2);
  content.newImage("Images/icon/gooded.png").at(Anchor::centerLeft, {15, top + 30});
  const Text count =
      content.newText({.text = std::to_string(post.favorite_count), .size = 30, .color = kBlack})
          .at(Anchor::centerLeft, {70, top + 30});
  content.newText({.text = core::tr(app_, "LikedBy"), .size = 22, .color = Color::grey(130)})
      .at(Anchor::centerLeft, {70 + count.bounds().width + 12, top + 30});
  const double icons = top + 60;
  content.newRect({0, icons, W, 85}, kWhite).setStroke(kRowBorder, 1);
  const double xs[] = {W / 5 - 50, 2 * W / 5 - 25, 3 * W / 5 + 25, 4 * W / 5 + 50};
  const char* pictures[] = {"Images/icon/reply.png", "Images/icon/good.png",
                            "Images/icon/share.png", "Images/icon/menu.png"};
  for (int i = 0; i < 4; ++i) content.newImage(pictures[i]).at({xs[i], icons + 42});
  threadTop_ = icons + 85 + kThreadGap;
}

void CommentOverlay::showThread(const std::vector<PostPtr>& thread) {
  const Group group = scrollView_.content().newGroup().at({kThreadIndent, threadTop_}).faded(0);
  addThreadCells(app_, group, thread, kThreadGap);
  group.transitionTo({.time = 120, .delay = 100, .alpha = 1});
}

}  // namespace vx::postcells
