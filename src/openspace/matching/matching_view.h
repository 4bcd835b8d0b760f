// What the user sees of random matching: its row in the list of spaces, and the overlay's views.
#pragma once

#include "contracts/app.h"

namespace vx::openspace {

// The events of the overlay, announced on its module, `app.get<MatchingViews>()`.
struct MatchingTapCellEvent {
  static constexpr auto name = "matching_view-tap-cell";
};
struct MatchingRetryEvent {
  static constexpr auto name = "matching_view-retry";
};
// The overlay has begun to close, whatever closed it.
struct MatchingCloseEvent {
  static constexpr auto name = "matching_view-close";
};
class MatchingViews : public EventDispatcher {};

class MatchingView {
 public:
  // The row that begins a search, in a new group of `parent`; a tap announces
  // MatchingTapCellEvent. It shows the app's own banner, or the picture at `image_url` once that
  // is downloaded.
  static Group createCell(App& app, const Group& parent, const std::string& image_url = "");

  // `close` closes the overlay that holds `contents`.
  MatchingView(App& app, const Group& contents, Action close)
      : app_(app), view_(contents.newGroup()), close_(std::move(close)) {}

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
  Action close_;
};

}  // namespace vx::openspace
