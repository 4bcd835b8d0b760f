#include "ui/sheet.h"

#include "contracts/notifications.h"
#include "contracts/timeline.h"
#include "core/back_library.h"
#include "core/session.h"
#include "ui/screen_helpers.h"

namespace vx::ui {
namespace {

// The notices have one hook for a tapped banner; here the sheets that are up share it.
class BannerClosers {
 public:
  explicit BannerClosers(App& app) : app_(app) {}

  void add(const Lifetime& sheet, Action close) {
    closers_.add(sheet, std::move(close));
    app_.get<contracts::Notifications>().tapedAction.set(app_.lifetime(), [this] { closers_(); });
  }

 private:
  App& app_;
  CallbackList<> closers_;
};

// The sheets that cover the page, from their opening until they start to close.
struct OpenSheets {
  Holds open;
};

}  // namespace

bool sheetShown(App& app) { return static_cast<bool>(app.get<OpenSheets>().open); }

class Sheet::State {
 public:
  State(App& app, const Group& root, SheetSetup setup)
      : app(app), root(root), setup(std::move(setup)), open(root.lifetime()) {
    if (this->setup.filter) {
      filter = createBlackFilter(root, app.screen(), *this->setup.filter);
      filter.setHitTestable(true);
    }
    content = root.newGroup();
  }

  void moveIn() const {
    const bool still = setup.motion == Motion::none;
    const bool fades = setup.fadeTime && !still;
    if (!still) {
      filter.faded(0).transitionTo({.time = setup.time, .alpha = 1, .easing = setup.filterEasing});
      content.at(outside()).faded(setup.motion == Motion::fade || fades ? 0 : 1);
    }
    if (fades) content.transitionTo({.time = *setup.fadeTime, .alpha = 1});
    content.transitionTo({.time = still ? 0 : setup.time,
                          .x = 0,
                          .y = 0,
                          .alpha = fades ? std::nullopt : std::optional(1.0),
                          .easing = setup.easeIn,
                          .onComplete = setup.onShown});
  }

  void close(bool atOnce, Action onClosed) {
    const bool wasOpen = open.alive();
    if (!wasOpen && !atOnce) return;
    if (wasOpen) {
      afterClosed = std::move(onClosed);
      open.end();
      if (setup.onClose && root) setup.onClose();
    }
    if (atOnce || setup.motion == Motion::none) return finish();

    const double time = setup.closeTime.value_or(setup.time);
    createBlackFilter(root, content.bounds(), kClear);
    filter.cancelTransitions();
    filter.transitionTo({.time = time, .alpha = 0, .easing = setup.filterEasing});
    content.cancelTransitions();
    content.transitionTo({.time = time,
                          .x = outside().x,
                          .y = outside().y,
                          .alpha = setup.motion == Motion::fade ? 0 : 1,
                          .easing = setup.easeOut,
                          .onComplete = [this] {
                            if (!setup.fadeTime) return finish();
                            content.transitionTo({.time = *setup.fadeTime,
                                                  .alpha = 0,
                                                  .onComplete = [this] { finish(); }});
                          }});
  }

  App& app;
  Group root;
  Shape filter;
  Group content;
  SheetSetup setup;
  Action afterClosed;
  Scope open;

 private:
  // Where the content stands while it is out of sight.
  Point outside() const {
    switch (setup.motion) {
      case Motion::fromRight:
        return {setup.distance.value_or(W), 0};
      case Motion::fromLeft:
        return {-setup.distance.value_or(W), 0};
      case Motion::fromBottom:
        return {0, setup.distance.value_or(app.H)};
      case Motion::fromTop:
        return {0, -setup.distance.value_or(app.H)};
      default:
        return {};
    }
  }

  void finish() const {
    if (!root) return;
    if (setup.onFaded) setup.onFaded();
    if (!root) return;
    root.removeSelf();
    if (setup.onClosed) setup.onClosed();
    if (afterClosed) afterClosed();
  }
};

Sheet::Sheet(App& app, SheetSetup setup) {
  const Group root = app.stage().newGroup();
  removeWith(app.get<core::Session>().lifetime(), root);
  if (setup.owner) removeWith(*setup.owner, root);
  state_ = root.attach<State>(app, root, setup);
  if (!state_) return;

  app.get<OpenSheets>().open.hold(lifetime());
  if (setup.closeOnFilter) state_->filter.onTap(closer());
  if (setup.backEntry) app.get<core::BackLibrary>().save(lifetime(), closer());
  if (setup.holdNotices) app.get<contracts::Notifications>().stop.hold(lifetime());
  if (setup.closeOnBanner) app.get<BannerClosers>().add(lifetime(), closer());
  state_->moveIn();
  if (setup.holdAutoPlay) {
    auto& timeline = app.get<contracts::Timeline>();
    timeline.scrollControllerPause.hold(lifetime());
    timeline.stopAllCard();
  }
}

Group Sheet::group() const { return state_ ? state_->content : Group(); }

Lifetime Sheet::lifetime() const { return state_ ? state_->open.lifetime() : Lifetime(); }

void Sheet::close(Action onClosed) const {
  if (state_) state_->close(false, std::move(onClosed));
}

void Sheet::remove() const {
  if (state_) state_->close(true, {});
}

void Sheet::toFront() const {
  if (state_) state_->root.toFront();
}

}  // namespace vx::ui
