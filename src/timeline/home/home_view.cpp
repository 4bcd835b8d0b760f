#include "timeline/home/home_view.h"

#include <algorithm>
#include <cmath>

#include "contracts/drawers.h"
#include "platform/device.h"
#include "ui/palette.h"
#include "ui/screen_helpers.h"

namespace vx::timeline {
namespace {

constexpr Rect kTitleBar{0, 0, W, ui::kTitleBarHeight};
constexpr Size kTabSize{105, 96};
constexpr double kTabStep = 109;
constexpr double kIconLeft = 29;  // within the tab's area
constexpr double kTitleTop = 52;
constexpr double kLowerOffIos = 6;  // of the icon and title where the status bar is not iOS's
constexpr Color kOffColor{88, 149, 52};
constexpr double kSlideTime = 500;
constexpr double kSwipeDistance = 40;

int number(HomeTab id) { return static_cast<int>(id); }
double pageX(HomeTab id) { return (number(id) - 1) * W; }

}  // namespace

HomeView::HomeView(App& app, const Group& parent) : app_(app) {
  ui::createBlackFilter(parent, app.screen(), ui::kBackground);
  strip_ = parent.newGroup();
  strip_.onDrag(Axis::horizontal, [this](const TouchEvent& event) { swipe(event); });
  tabBars_ = parent.newGroup().at({0, kTitleBar.bottom()});
  header_ = parent.newGroup();
  titleBar_ = header_.newGroup();
  ui::createBlackFilter(titleBar_, kTitleBar, ui::kGreen);
  app.G.swipe = true;
  app.get<contracts::Drawers>().create({.closed = header_.newGroup(), .open = parent.newGroup()});
  app.G.filter_bar = ui::createBlackFilter(parent, kTitleBar).hidden();
}

HomeView::Contents HomeView::setContents(HomeTabOptions options) {
  const HomeTab id = options.id;
  const Group tab = titleBar_.newGroup().at({kTabStep * number(id) + 50, SH + 4});
  tab.newHitArea({0, 0, kTabSize.width, kTabSize.height});
  tab.onTap([this, id] { contensSelect(id); });
  const double lower = app_.device().info().platform == PlatformKind::ios ? 0 : kLowerOffIos;
  const Image icon =
      tab.newMovieClip({options.offIcon, options.onIcon}).at(Anchor::topLeft, {kIconLeft, lower});
  const Text title = tab.newText({.text = options.title, .size = 18})
                         .at(Anchor::topCenter, {kIconLeft + icon.width() / 2, kTitleTop + lower});

  const Contents contents{strip_.newContainer(app_.screen()).at({pageX(id), 0}),
                          tabBars_.newGroup().hidden()};
  contents.page.newHitArea(app_.screen());
  pages_[id] = {std::move(options), contents.page, contents.tabBar, tab, icon, title};
  return contents;
}

void HomeView::contensSelect(HomeTab id, bool instant) {
  HomeTabOptions& options = pages_.at(id).options;
  // Selecting the page on show again takes it back to its top.
  if (selected_ == id && options.scrollTop) options.scrollTop();
  selected_ = id;
  slideTo(id, instant ? 0 : kSlideTime);
  for (const auto& [other, page] : pages_) {
    page.icon.setFrame(other == id ? 1 : 0);
    page.title.setTextColor(other == id ? kWhite : kOffColor);
    page.tabBar.setVisible(other == id);
  }
  if (const Action first = std::exchange(options.firstDisplayFunction, nullptr)) first();
  if (options.displayFunction) options.displayFunction();
  if (swipEndAction) swipEndAction();
}

void HomeView::removeContents(HomeTab id) {
  const auto page = pages_.find(id);
  if (page == pages_.end()) return;
  for (const Group& part : {page->second.page, page->second.tabBar, page->second.tab}) {
    part.removeSelf();
  }
  pages_.erase(page);
  if (selected_ == id) selected_.reset();
}

void HomeView::slideTo(HomeTab id, double time) const {
  strip_.cancelTransitions();
  if (time == 0) return strip_.setX(-pageX(id));
  strip_.transitionTo({.time = time, .x = -pageX(id), .easing = Easing::outExpo});
}

void HomeView::swipe(const TouchEvent& event) {
  if (event.phase == TouchPhase::began) {
    strip_.cancelTransitions();
    swipeStart_ = strip_.x();
  }
  strip_.setX(std::clamp(swipeStart_ + event.travel().x, -pageX(HomeTab::timeline), 0.0));
  if (!event.isOver() || !selected_) return;

  const double distance = strip_.x() - swipeStart_;
  const auto next = static_cast<HomeTab>(number(*selected_) + (distance < 0 ? 1 : -1));
  if (std::abs(distance) >= kSwipeDistance && pages_.contains(next)) {
    contensSelect(next);
  } else {
    slideTo(*selected_, kSlideTime);
  }
}

void HomeView::moveTitleBar(bool shown) {
  if (std::exchange(titleBarShown_, shown) == shown) return;
  header_.cancelTransitions();
  header_.transitionTo({.time = 70, .y = shown ? 0 : -100 - SH});
}

}  // namespace vx::timeline
