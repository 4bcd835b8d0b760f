// The grid of interests, each a tile that is switched on and off.
#pragma once

#include <array>

#include "core/vxnetwork.h"

namespace vx::account {

// Lives in its group, and fills it from the origin down: three rows, as wide as the screen.
class GenreSettingView {
 public:
  enum class Type { first = 1, update = 2 };

  // The user is named here because the first run has no session yet.
  GenreSettingView(App& app, Group group, Type type, UserId uid, const std::string& token);

  // Whether the user's stored choice has come, so that saving cannot overwrite it with blanks.
  bool loaded() const { return loaded_; }
  // Saves the choice.
  void complete(std::function<void(bool saved)> onDone) const;

 private:
  static constexpr std::array kCategories = {"conversation",  "book",   "creative",
                                             "entertainment", "music",  "hobby",
                                             "economics",     "sports", "love"};

  void draw();

  App& app_;
  Group group_;
  Type type_;
  core::Fields user_;
  std::array<bool, kCategories.size()> chosen_{};
  Scope loading_;
  bool loaded_ = false;
};

}  // namespace vx::account
