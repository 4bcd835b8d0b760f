// What the user sees of random matching: its row in the list of spaces, and the overlay's views.
#pragma once

#include "contracts/app.h"

namespace vx::openspace {

class MatchingView {
 public:
  struct Actions {
    Action retry;
    Action close;
  };

  // The row that begins a search, in a new group of `parent`. It shows the app's own banner, or
  // the picture at `image_url` once that is downloaded.
  static Group createCell(App& app, const Group& parent, Action onTap,
                          const std::string& image_url = "");

  MatchingView(App& app, const Group& contents, Actions actions)
      : app_(app), view_(contents.newGroup()), actions_(std::move(actions)) {}

  // Each replaces the view on show, and with it ends whatever moves in that.
  void createMatchingView() const;
  void createFailedView() const;
  void createSuccessView() const;

 private:
  bool isShortScreen() const;
  Image replaceBackground(const std::string& name, Anchor edge) const;
  void addAvatar(Point position) const;
  void addButton(const std::string& image, double aboveBottom, const Action& action) const;

  App& app_;
  Group view_;
  Actions actions_;
};

}  // namespace vx::openspace
