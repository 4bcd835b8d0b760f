// Named scenes, of which one is on show, with an optional overlay scene above it.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/display/display.h"
#include "platform/json.h"

namespace vx {

class Stage;

enum class Effect { none, fromRight, fromTop, fromBottom, slideLeft, crossFade };

std::optional<Effect> effectNamed(std::string_view name);

struct SceneOptions {
  Effect effect = Effect::none;
  double time = 500;
  // An object. Links and server layouts open scenes too, so a scene trusts none of it.
  Json params;
};

// A scene is made at its first visit and kept, hidden, until it is removed.
class Scene {
 public:
  virtual ~Scene() = default;

  virtual void createScene(const Json& /*params*/) {}
  virtual void willEnterScene(const Json& /*params*/) {}
  // After the effect, and never inside gotoScene.
  virtual void enterScene(const Json& /*params*/) {}
  // Inside the call that leaves the scene.
  virtual void exitScene() {}
  virtual void didExitScene() {}
  virtual void destroyScene() {}

 protected:
  // These three serve from createScene on, not in the constructor.
  Group view() const { return view_; }
  // Ends when the scene is destroyed.
  Lifetime lifetime() const { return view_.lifetime(); }
  // Begins before createScene or willEnterScene, and ends right after exitScene.
  Lifetime visit() const { return visit_; }

 private:
  friend class Scenes;
  Group view_;
  bool exiting_ = false;
  Scope visit_;
};

class Scenes {
 public:
  using Factory = std::function<std::unique_ptr<Scene>()>;

  explicit Scenes(Stage& stage);

  void add(std::string name, Factory factory);
  bool has(std::string_view name) const;

  // False, and nothing changes, for an unknown name. Going to the scene on show exits it and
  // enters it again. Input is blocked while an effect runs.
  bool gotoScene(std::string_view name, SceneOptions options = {});
  const std::string& getCurrentSceneName() const { return current_; }
  const std::string& getPrevious() const { return previous_; }
  // Whether a scene is on its way in and has not been entered yet.
  bool isChanging() const { return change_.has_value(); }

  // Destroys a scene, so that its next visit builds it anew. The scene on show is exited first.
  void removeScene(std::string_view name);
  // Destroys every scene but the one on show.
  void removeAll();
  // Destroys them all.
  void clear();

  // The overlay is destroyed when it is hidden, replaced, or the scene changes.
  bool showOverlay(std::string_view name, SceneOptions options = {});
  void hideOverlay();

 private:
  struct Change {
    std::shared_ptr<Scene> from;
    std::shared_ptr<Scene> to;
    Json params;
    DisplayObject blocker;
  };

  std::shared_ptr<Scene> find(std::string_view name) const;
  std::shared_ptr<Scene> make(std::string_view name);
  void start(const std::string& name, const SceneOptions& options);
  void animate(Scene* from, Scene& to, const SceneOptions& options) const;
  void finishChange();
  void exit(Scene& scene);
  void destroy(std::shared_ptr<Scene> scene);

  Stage& stage_;
  std::map<std::string, Factory, std::less<>> factories_;
  std::map<std::string, std::shared_ptr<Scene>, std::less<>> scenes_;
  std::shared_ptr<Scene> overlay_;
  std::string current_;
  std::string previous_;
  std::optional<Change> change_;
  bool starting_ = false;
  Scope changeScope_;
  Scope scope_;
};

}  // namespace vx
