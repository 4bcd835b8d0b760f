#include "ui/loading.h"

#include <cmath>
#include <map>

#include "core/session.h"
#include "core/translations.h"
#include "ui/screen_helpers.h"

namespace vx::ui {
namespace {

// Turns all spinners from one timer, which slows to an occasional look while none can be seen.
class Spinners {
 public:
  explicit Spinners(App& app) : app_(app) {}

  void add(const DisplayObject& object, double turnTime) {
    spinners_.push_back({object, turnTime});
    if (!turning_) setTurning(true);
  }

 private:
  static constexpr double kLookInterval = 200;

  struct Spinner {
    DisplayObject object;
    double turnTime;
  };

  void setTurning(bool turning) {
    turning_ = turning;
    timer_.cancel();
    Timers& timers = app_.timers();
    const auto step = [this] { turn(); };
    timer_ = turning
                 ? timers.onEnterFrame(app_.lifetime(), step)
                 : timers.performWithDelay(app_.lifetime(), kLookInterval, step, Timers::kForever);
  }

  void turn() {
    std::erase_if(spinners_, [](const Spinner& spinner) { return !spinner.object; });
    bool seen = false;
    for (const auto& [object, turnTime] : spinners_) {
      if (!object.isOnScreen()) continue;
      object.setRotation(std::fmod(app_.timers().now() / turnTime, 1) * 360);
      seen = true;
    }
    if (seen != turning_) setTurning(seen);
    if (spinners_.empty()) timer_.cancel();
  }

  App& app_;
  std::vector<Spinner> spinners_;
  bool turning_ = false;
  Timer timer_;
};

struct LoadingModals {
  std::map<std::string, Group> byName;
};

}  // namespace

void spin(App& app, const DisplayObject& object, double turnTime) {
  app.get<Spinners>().add(object, turnTime);
}

Image newSpinner(App& app, const SpinnerOptions& options) {
  const Image spinner = options.group.newImage(options.image);
  spinner.setSize({options.size, options.size});
  spinner.setFillColor(options.color);
  spin(app, spinner.at(Anchor::center, options.position), options.turnTime);
  return spinner;
}

Group loadingModal(App& app, const LoadingOptions& options) {
  auto& modals = app.get<LoadingModals>().byName;
  modals[options.name].removeSelf();
  std::erase_if(modals, [](const auto& entry) { return !entry.second; });

  const Group modal = options.group.value_or(app.stage().overlay()).newGroup().named("loading");
  modals[options.name] = modal;
  removeWith(app.get<core::Session>().lifetime(), modal);
  if (options.owner) removeWith(*options.owner, modal);

  const Rect frame = options.frame.value_or(app.screen());
  const Shape backdrop = modal.newRect(frame, options.darken ? Color::grey(0, 180) : kClear);
  if (!options.passTouches) backdrop.swallowInput();

  const Group box = modal.newGroup().at(options.centre.value_or(frame.center()));
  box.newRoundedRect(Rect::around({}, {280, 220}), 28, kToastColor);
  newSpinner(app, {.group = box, .position = {0, -28}, .size = 72, .color = kWhite});
  box.newText({core::tr(app, "Loading"), 28, kWhite, true}).at(Anchor::center, {0, 54});
  return modal;
}

void removeLoadingModal(App& app, const std::string& name) {
  auto& modals = app.get<LoadingModals>().byName;
  for (const std::string& key : {name, std::string()}) {
    if (const auto entry = modals.extract(key)) entry.mapped().removeSelf();
  }
}

}  // namespace vx::ui
