#include "platform/display/scenes.h"

#include "platform/display/stage.h"
#include "platform/timers.h"

namespace vx {
namespace {

void putBack(const Group& view) {
  view.cancelTransitions();
  view.setPosition({});
  view.setAlpha(1);
}

}  // namespace

std::optional<Effect> effectNamed(std::string_view name) {
  if (name == "fromRight") return Effect::fromRight;
  if (name == "fromTop") return Effect::fromTop;
  if (name == "fromBottom") return Effect::fromBottom;
  if (name == "slideLeft") return Effect::slideLeft;
  if (name == "crossFade") return Effect::crossFade;
  return std::nullopt;
}

Scenes::Scenes(Stage& stage) : stage_(stage) {}

void Scenes::add(std::string name, Factory factory) {
  factories_[std::move(name)] = std::move(factory);
}

bool Scenes::has(std::string_view name) const { return factories_.contains(name); }

std::shared_ptr<Scene> Scenes::find(std::string_view name) const {
  const auto found = scenes_.find(name);
  return found == scenes_.end() ? nullptr : found->second;
}

std::shared_ptr<Scene> Scenes::make(std::string_view name) {
  const std::shared_ptr<Scene> scene = factories_.find(name)->second();
  // Clipped, so that what a scene parks beside the screen does not show while it slides.
  scene->view_ = stage_.sceneLayer().newContainer(stage_.screen());
  scene->visit_.end();
  return scene;
}

bool Scenes::gotoScene(std::string_view name, SceneOptions options) {
  if (!has(name)) return false;
  if (starting_) {
    // Asked for by a scene's own exit or creation: that change is carried out first.
    stage_.services().timers.post(
        scope_, [this, name = std::string(name), options] { gotoScene(name, options); });
    return true;
  }
  while (change_) finishChange();
  starting_ = true;
  const Scope starting;
  starting.lifetime().onEnd([this] { starting_ = false; });
  start(std::string(name), options);
  return true;
}

void Scenes::start(const std::string& name, const SceneOptions& options) {
  hideOverlay();
  stage_.dismissKeyboard();
  const auto from = find(current_);
  if (from) exit(*from);
  previous_ = std::exchange(current_, name);

  auto to = find(name);
  const bool isNew = !to;
  if (isNew) to = scenes_[name] = make(name);
  to->visit_.renew();
  to->view_.setVisible(true);
  to->view_.toFront();
  change_ = Change{from, to, options.params};
  if (isNew) to->createScene(options.params);
  to->willEnterScene(options.params);

  const bool animated = options.effect != Effect::none && options.time > 0 && from != to;
  if (animated && change_) {
    animate(from.get(), *to, options);
    change_->blocker = stage_.overlay().newHitArea(stage_.screen());
    change_->blocker.swallowInput();
  } else if (from && from != to) {
    from->view_.setVisible(false);
  }
  stage_.services().timers.performWithDelay(changeScope_.renew(), animated ? options.time : 0,
                                            [this] { finishChange(); });
}

void Scenes::animate(Scene* from, Scene& to, const SceneOptions& options) const {
  const Rect screen = stage_.screen();
  const Group view = to.view_;
  if (options.effect == Effect::crossFade) view.setAlpha(0);
  if (options.effect == Effect::fromTop) view.setY(-screen.height);
  if (options.effect == Effect::fromBottom) view.setY(screen.height);
  if (options.effect == Effect::fromRight || options.effect == Effect::slideLeft) {
    view.setX(screen.width);
  }
  view.transitionTo({.time = options.time, .x = 0, .y = 0, .alpha = 1, .easing = Easing::outQuad});
  if (from && options.effect == Effect::slideLeft) {
    from->view_.transitionTo({.time = options.time, .x = -screen.width, .easing = Easing::outQuad});
  }
}

void Scenes::finishChange() {
  if (!change_) return;
  changeScope_.end();
  const Change change = *std::exchange(change_, std::nullopt);
  change.blocker.removeSelf();
  putBack(change.to->view_);
  if (change.from && change.from->view_) {
    putBack(change.from->view_);
    change.from->view_.setVisible(change.from == change.to);
    change.from->didExitScene();
  }
  if (change.to->visit_.alive()) change.to->enterScene(change.params);
}

void Scenes::exit(Scene& scene) {
  if (!scene.visit_.alive() || std::exchange(scene.exiting_, true)) return;
  scene.exitScene();
  scene.visit_.end();
  scene.exiting_ = false;
}

void Scenes::destroy(std::shared_ptr<Scene> scene) {
  exit(*scene);
  scene->destroyScene();
  scene->view_.removeSelf();
  stage_.discard(std::move(scene));
}

void Scenes::removeScene(std::string_view name) {
  const auto found = scenes_.find(name);
  if (found == scenes_.end()) return;
  const bool onShow = name == current_;
  const auto scene = std::move(scenes_.extract(found).mapped());
  destroy(scene);
  if (onShow && !find(current_)) current_.clear();
}

void Scenes::removeAll() {
  for (const auto& [name, scene] : std::map(scenes_)) {
    if (name != current_) removeScene(name);
  }
}

void Scenes::clear() {
  hideOverlay();
  removeScene(std::string(current_));
  removeAll();
  finishChange();
}

bool Scenes::showOverlay(std::string_view name, SceneOptions options) {
  if (!has(name)) return false;
  hideOverlay();
  const auto scene = overlay_ = make(name);
  const Lifetime visit = scene->visit_.renew();
  scene->createScene(options.params);
  scene->willEnterScene(options.params);
  const bool animated = options.effect != Effect::none;
  if (animated) animate(nullptr, *scene, options);
  stage_.services().timers.performWithDelay(
      visit, animated ? options.time : 0,
      [scene = scene.get(), params = options.params] { scene->enterScene(params); });
  return true;
}

void Scenes::hideOverlay() {
  const auto scene = std::exchange(overlay_, nullptr);
  if (!scene) return;
  exit(*scene);
  scene->didExitScene();
  destroy(scene);
}

}  // namespace vx
