#include "openspace/matching/matching.h"

namespace vx::openspace {
namespace {

constexpr double kSlideTime = 300;
constexpr double kSuccessTime = 500;
constexpr double kEnterTime = 400;

}  // namespace

MatchingHost::MatchingHost(App& app, Lifetime host) : app_(app), host_(std::move(host)) {
  auto& views = app.get<MatchingViews>();
  views.addEventListener<MatchingTapCellEvent>(host_, [this](const auto&) { tapCell(); });
  views.addEventListener<MatchingRetryEvent>(host_, [this](const auto&) { retry(); });
  // Also after a success, so the server hears of the end of the search then too.
  views.addEventListener<MatchingCloseEvent>(host_, [this](const auto&) {
    if (model_) model_->cancel();
  });
  app.get<MatchingModels>().addEventListener<MatchingEvent>(
      host_, [this](const MatchingEvent& event) {
        if (event.phase == MatchingEvent::Phase::finished) finished(event);
      });
}

void MatchingHost::tapCell() {
  if (overlay_) return;
  overlay_ = ui::Sheet(app_, {.owner = host_,
                              .motion = ui::Motion::fromRight,
                              .time = kSlideTime,
                              .filter = Color::grey(0, 200),
                              .onClose = [&app = app_] {
                                app.get<MatchingViews>().dispatchEvent(MatchingCloseEvent{});
                              }});
  view_.emplace(app_, overlay_.group(), overlay_.closer());
  model_ = std::make_shared<MatchingModel>(app_);
  model_->startMatching();
  view_->createMatchingView();
}

void MatchingHost::finished(const MatchingEvent& event) {
  if (!overlay_) return;
  if (!event.room) return view_->createFailedView();
  view_->createSuccessView();
  // The partner is on their way by now, so closing the overlay no longer calls it off.
  app_.timers().performWithDelay(host_, kSuccessTime,
                                 [&app = app_, overlay = overlay_, room = *event.room] {
                                   overlay.close();
                                   enterRoom(app, room, Effect::slideLeft, kEnterTime);
                                 });
}

void MatchingHost::retry() {
  if (!overlay_ || !model_) return;
  model_->startMatching();
  view_->createMatchingView();
}

}  // namespace vx::openspace
