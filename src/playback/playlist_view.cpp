#include "playback/playlist_view.h"

#include "core/idle_timer.h"
#include "core/library.h"
#include "core/services.h"
#include "core/session.h"
#include "core/translations.h"
#include "core/vxanalysis.h"
#include "playback/playlist_model.h"
#include "playback/playlist_page.h"
#include "ui/btn.h"
#include "ui/loading.h"
#include "ui/response_popup.h"

namespace vx::playback {
namespace {

constexpr double kBarHeight = 100;
constexpr double kStopLeft = W * 0.76;
constexpr double kBarTextSize = 30;
constexpr double kStopSquare = 35;
constexpr double kStopSquareLeft = 40;  // of the stop button's centre
constexpr double kStopTextRight = 30;
constexpr auto kAwakeKey = "playlist";

}  // namespace

PlaylistView::PlaylistView(App& app)
    : app_(app),
      model_(app.get<PlaylistModel>()),
      opening_(app.lifetime()),
      changing_(app.lifetime()) {
  changing_.end();
  model_.callNextListener.set(app.lifetime(), [this] { changeList(Step::next); });
  app.get<core::Session>().logoutActions.add(app.lifetime(), [this] {
    opening_.end();
    bgClose(true);
  });
}

bool PlaylistView::pl_isActivated() const {
  return model_.pl_status() == PlaylistModel::Status::play || changing_.alive();
}

void PlaylistView::open(PlaylistId id) {
  const Lifetime request = opening_.renew();
  ui::loadingModal(app_, {.owner = request});
  model_.requestPage(request, id, [this](std::optional<PlaylistPageRecord> record) {
    opening_.end();
    if (!record) {
      ui::toast(app_, ui::Toast::pageNotFound);
      return;
    }
    start(std::move(*record));
    gotoShow();
  });
}

void PlaylistView::openOrResume(PlaylistId id) {
  id == model_.pl_id() && pl_isActivated() ? gotoShow() : open(id);
}

void PlaylistView::start(PlaylistPageRecord record) {
  changing_.end();
  pl_event_ = std::move(record);
  app_.get<core::Vxanalysis>().session("playlist_began");
  app_.get<core::IdleTimer>().set(false, kAwakeKey);
  model_.start(pl_event_.playlist.playlist_id);
}

void PlaylistView::gotoShow() {
  bgClose(false);
  hiddenPage_.removeSelf();
  if (!page_) {
    page_ = ui::Sheet(app_, {.motion = ui::Motion::fromRight,
                             .time = sceneTimer[0],
                             .holdNotices = false,
                             .closeOnBanner = true,
                             .onClose = [this] { pageClosed(); }});
  }
  fillPage();
}

void PlaylistView::fillPage() {
  page_.group().removeChildren();
  buildPage(page_.group());
}

void PlaylistView::buildPage(const Group& group) {
  app_.get<core::Analytics>().logEvent("playListPage");
  newPlaylistPage(app_, {.group = group,
                         .record = pl_event_,
                         .onPrevious = [this] { changeList(Step::previous); },
                         .onNext = [this] { changeList(Step::next); }});
}

void PlaylistView::bgPlayShow() {
  // Built, but invisible and out of reach of touches; it has no back entry, so the back key stays
  // with the screen on show.
  hiddenPage_.removeSelf();
  hiddenPage_ = app_.stage().overlay().newGroup().faded(0).named("hidden playlist page");
  buildPage(hiddenPage_);
  if (pl_bgGroup_) retitleBar();
}

void PlaylistView::pageClosed() { pl_isActivated() ? bgShow() : bgClose(true); }

void PlaylistView::changeList(Step step) {
  const Lifetime request = changing_.renew();
  ui::loadingModal(app_, {.owner = request});
  const auto arrived = [this](std::optional<PlaylistPageRecord> record) {
    if (!record) {
      bgClose(true);
      ui::toast(app_, ui::Toast::pageNotFound);
      return;
    }
    start(std::move(*record));
    page_ ? fillPage() : bgPlayShow();
  };
  step == Step::next ? model_.nextList(request, arrived) : model_.prevList(request, arrived);
}

void PlaylistView::bgShow() {
  pl_bgGroup_.removeSelf();
  const Group bar = pl_bgGroup_ = app_.stage().newGroup().at({0, app_.H}).named("playlist bar");
  const double top = app_.H - kBarHeight;
  const double middle = top + kBarHeight / 2;
  bar.newRect({0, top, W, kBarHeight}).swallowInput();

  const Rect openFrame{0, top, kStopLeft - 2, kBarHeight};
  ui::newRect(app_, {.group = bar, .frame = openFrame, .color = ui::kRed, .action = [this] {
                       gotoShow();
                     }});
  playlistText_ =
      bar.newText({.size = kBarTextSize, .color = kWhite}).at(Anchor::center, openFrame.center());
  retitleBar();

  const Rect stopFrame{kStopLeft, top, W - kStopLeft, kBarHeight};
  ui::newRect(app_, {.group = bar, .frame = stopFrame, .color = ui::kRed, .action = [this] {
                       bgClose(true);
                     }});
  bar.newRect(
      Rect::around({stopFrame.center().x - kStopSquareLeft, middle}, {kStopSquare, kStopSquare}));
  bar.newText({.text = core::tr(app_, "PlaylistStoping"), .size = kBarTextSize, .color = kWhite})
      .at({stopFrame.center().x + kStopTextRight, middle});
  bar.transitionTo({.time = sceneTimer[1], .y = 0});
}

void PlaylistView::retitleBar() {
  const std::string title = pl_event_.playlist.title.value_or("");
  playlistText_.setText(core::tr(app_, "PlaylistPlaying") +
                        core::textTruncate(app_, title, "...", kStopLeft - 200, kBarTextSize));
}

void PlaylistView::bgClose(bool stop) {
  if (stop) {
    if (model_.pl_status() != PlaylistModel::Status::stop || changing_.alive()) {
      app_.get<core::Vxanalysis>().session("playlist_ended");
    }
    changing_.end();
    hiddenPage_.removeSelf();
    model_.finalize();
    app_.get<core::IdleTimer>().set(true, kAwakeKey);
  }
  const Group bar = std::exchange(pl_bgGroup_, {});
  // A bar on its way out must not reopen the page.
  bar.newHitArea({0, app_.H - kBarHeight, W, kBarHeight}).swallowInput();
  bar.cancelTransitions();
  bar.transitionTo(
      {.time = sceneTimer[1], .y = app_.H, .easing = Easing::inQuad, .onComplete = [bar] {
         bar.removeSelf();
       }});
}

}  // namespace vx::playback
