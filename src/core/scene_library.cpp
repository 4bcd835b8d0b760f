#include "core/scene_library.h"

#include "contracts/players.h"
#include "contracts/ui.h"

namespace vx::core {
namespace {

constexpr double kRoomSlideTime = 210;
constexpr double kPlaylistBarHeight = 100;

}  // namespace

bool SceneLibrary::gotoScene(std::string_view page, Json params, Effect effect, double time) {
  if (app_.scenes().gotoScene(page, {effect, time, std::move(params)})) return true;
  app_.get<contracts::Ui>().showPageNotFound();
  return false;
}

void SceneLibrary::saveScene(SceneEntry entry) {
  if (!sceneTable.empty() && sceneTable.back().page == entry.page) sceneTable.pop_back();
  sceneTable.push_back(std::move(entry));
}

BackEntry SceneLibrary::enterPage(Lifetime visit, SceneEntry entry) {
  saveScene(std::move(entry));
  return app_.get<BackLibrary>().save(std::move(visit), [this] { goScene(); });
}

void SceneLibrary::goScene(GoSceneOptions options) {
  // A page opened where the history had been emptied, as over the first run, has nothing beneath
  // it: its way out is home.
  if (sceneTable.size() < 2) {
    const bool lone = !sceneTable.empty() && sceneTable.back().page != "home";
    if (lone && app_.userInfoData.signedIn()) goHome();
    return;
  }
  const bool inRoom = app_.G.nowPage == "openspace" || app_.G.nowPage == "closeSpaceTweet";
  const double time = inRoom ? kRoomSlideTime : options.time.value_or(sceneTimer[0]);
  const Image capture = coverWithCapture();

  Scenes& scenes = app_.scenes();
  const std::string left = scenes.getCurrentSceneName();
  sceneTable.pop_back();
  const SceneEntry previous = sceneTable.back();
  // Only the first page keeps its state; the others may have been used for another subject since.
  if (sceneTable.size() > 1) scenes.removeScene(previous.page);
  scenes.gotoScene(previous.page, {options.type, time,
                                   previous.params.exists() ? previous.params : options.params});
  if (left != previous.page) scenes.removeScene(left);

  TransitionOptions away{.time = time, .onComplete = [capture] { capture.removeSelf(); }};
  if (options.type == Effect::none) {
    away.x = capture.x() + W;
  } else {
    away.alpha = 0;
  }
  capture.transitionTo(std::move(away));
}

void SceneLibrary::goHome(Json params, double fadeTime) {
  sceneTable = {{"home"}};
  // The pages left are destroyed at once, so what fades out is a picture of them.
  const Image capture = fadeTime > 0 ? coverWithCapture() : Image{};
  if (app_.scenes().getCurrentSceneName() != "home" || params.exists()) {
    app_.scenes().gotoScene("home", {.params = std::move(params)});
  }
  app_.scenes().removeAll();
  if (capture) {
    capture.transitionTo(
        {.time = fadeTime, .alpha = 0, .onComplete = [capture] { capture.removeSelf(); }});
  }
}

Image SceneLibrary::coverWithCapture() {
  auto& players = app_.get<contracts::Players>();
  const double height = players.pl_isActivated() ? app_.H - kPlaylistBarHeight : app_.H;
  const Image capture =
      app_.stage().overlay().newImage(app_.stage().captureBounds({0, 0, W, height}));
  capture.swallowInput();
  players.pl_bgGroup().toFront();
  return capture;
}

}  // namespace vx::core
