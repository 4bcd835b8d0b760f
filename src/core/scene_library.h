// The scene history, and the way forward and back through it.
#pragma once

#include <string>
#include <vector>

#include "core/back_library.h"

namespace vx::core {

struct SceneEntry {
  std::string page;
  Json params;
};

struct GoSceneOptions {
  Effect type = Effect::none;  // without one the old screen slides off to the right
  std::optional<double> time;
  Json params;  // for a page that saved none
};

class SceneLibrary {
 public:
  explicit SceneLibrary(App& app) : app_(app) {}

  // Slides a scene in the usual way. An unknown name shows "page not found" and changes nothing.
  bool gotoScene(std::string_view page, Json params = {}, Effect effect = Effect::fromRight,
                 double time = sceneTimer[0]);

  // Pushes the entry, or renews the top one when it names the same page.
  void saveScene(SceneEntry entry);
  // What most pages do on entry: saveScene, and a back entry for this visit that runs goScene.
  BackEntry enterPage(Lifetime visit, SceneEntry entry);

  // Goes back one page and destroys the scene left. Does nothing at home; a page that is the only
  // one in the history goes home.
  void goScene(GoSceneOptions options = {});
  // Destroys every page above home and shows that, at once or with a cross-fade lasting `fadeTime`.
  void goHome(Json params = {}, double fadeTime = 0);

  std::vector<SceneEntry> sceneTable;

 private:
  Image coverWithCapture();

  App& app_;
};

}  // namespace vx::core
