// The harvest scene, opened from the left menu: it joins the field to the rules.
#pragma once

#include "games/harvest/harbest_view.h"
#include "recording/vxaudio.h"

namespace vx::games {

inline constexpr char kHarbest[] = "Controller.harbest";

class Harbest : public Scene {
 public:
  explicit Harbest(App& app) : app_(app), view_(app) {}

  void willEnterScene(const Json& params) override;
  void enterScene(const Json& params) override;
  void exitScene() override;

  HarbestView& field() { return view_; }

 private:
  void pick(const std::string& key);
  void ask(Group button, const char* title, const char* message, const char* yes, const char* no,
           Action accepted);
  void playMusic();

  App& app_;
  HarbestView view_;
  recording::AudioPlayerPtr music_;
};

}  // namespace vx::games
