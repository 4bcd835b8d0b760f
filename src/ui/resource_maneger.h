// Screens that the server describes: lays out a RemoteLayout and runs its actions.
#pragma once

#include <optional>
#include <string_view>

#include "contracts/app.h"

namespace vx::ui {

class ResourceManeger {
 public:
  explicit ResourceManeger(App& app) : app_(app) {}

  // Lays out the JSON text as part of a page, in a new group of `parent`, which is hidden until
  // its pictures are there. Then `onShown` runs, never inside this call, and also for a layout
  // without elements. Nothing for a text that is no layout.
  std::optional<Group> embed(const Group& parent, std::string_view text, Action onShown = {});
  // The same as a popup, which holds the notices and the cards' auto-play while it is up. False
  // for a text that is no layout; one without elements shows nothing.
  bool popup(std::string_view text, Action onShown = {});

  // Stops every voice that a layout started.
  void stopAllPlayer() { voice_.renew(); }

 private:
  App& app_;
  Scope voice_;
};

}  // namespace vx::ui
