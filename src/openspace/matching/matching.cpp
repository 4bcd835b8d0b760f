#include "openspace/matching/matching.h"

#include "openspace/matching/matching_model.h"
#include "openspace/matching/matching_view.h"
#include "ui/sheet.h"

namespace vx::openspace {
namespace {

constexpr double kSlideTime = 300;
constexpr double kSuccessTime = 500;
constexpr double kEnterTime = 400;

// Lives in the overlay.
class Matching {
 public:
  Matching(App& app, Lifetime owner, const ui::Sheet& overlay, std::shared_ptr<MatchingModel> model)
      : app_(app),
        owner_(std::move(owner)),
        overlay_(overlay),
        model_(std::move(model)),
        view_(app, overlay.group(), {.retry = [this] { search(); }, .close = overlay.closer()}) {
    model_->addEventListener(overlay.lifetime(), [this](const MatchingEvent& event) {
      if (event.phase == MatchingEvent::Phase::finished) finished(event.room);
    });
    search();
  }

 private:
  void search() const {
    model_->startMatching();
    view_.createMatchingView();
  }

  void finished(const std::optional<RoomParams>& room) const {
    if (!room) return view_.createFailedView();
    view_.createSuccessView();
    // The partner is on their way by now, so closing the overlay no longer calls it off.
    app_.timers().performWithDelay(owner_, kSuccessTime, [&app = app_, overlay = overlay_, room] {
      overlay.close();
      enterRoom(app, *room, Effect::slideLeft, kEnterTime);
    });
  }

  App& app_;
  const Lifetime owner_;
  const ui::Sheet overlay_;
  const std::shared_ptr<MatchingModel> model_;
  const MatchingView view_;
};

}  // namespace

void openMatching(App& app, const Lifetime& owner) {
  const auto model = std::make_shared<MatchingModel>(app);
  const ui::Sheet overlay(app, {.owner = owner,
                                .motion = ui::Motion::fromRight,
                                .time = kSlideTime,
                                .filter = Color::grey(0, 200),
                                .onClose = [model] { model->cancel(); }});
  overlay.group().attach<Matching>(app, owner, overlay, model);
}

}  // namespace vx::openspace
