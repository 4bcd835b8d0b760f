#include "recording/posting_bar.h"

#include "core/translations.h"

namespace vx::recording {
namespace {

// The strip waits above the band that shows, and slides down into it.
constexpr Rect kStrip{0, -78, W, 74};
constexpr Point kMaskCenter{W / 2, 37};
constexpr double kOpenY = 75;

struct PostingBars {
  CallbackList<> stops;
};

}  // namespace

PostingBar::PostingBar(App& app, const Group& parent)
    : group_(parent.newGroup()), innerGroup_(group_.newGroup().hidden()) {
  setting(app);
  // The entry holds a copy, so it is made once the icon is there.
  app.get<PostingBars>().stops.add(lifetime(), [bar = *this] { bar.close(); });
}

Group PostingBar::setting(App& app) {
  if (loadingIcon_) return group_;
  innerGroup_.newRect(kStrip).setStroke(Color::grey(220), 1);
  const double middle = kStrip.center().y;
  loadingIcon_ = innerGroup_.newImage("Images/loading/loadingIcon.png").at({W / 2 - 120, middle});
  innerGroup_.newText({.text = core::tr(app, "Loading_2"), .size = 22, .color = Color::grey(174)})
      .at(Anchor::centerLeft, {loadingIcon_.bounds().right() + 20, middle});
  // Only the band under the mask shows, so the strip waits unseen above it.
  group_.setMask("Images/Mask/postingBar.png", kMaskCenter);
  return group_;
}

void PostingBar::show() const {
  innerGroup_.cancelTransitions();
  loadingIcon_.cancelTransitions();
  innerGroup_.setVisible(true);
  innerGroup_.transitionTo({.time = 300, .y = kOpenY});
  loadingIcon_.transitionTo({.time = 100'000, .rotation = -36'000, .delta = true});
}

void PostingBar::close() const {
  innerGroup_.cancelTransitions();
  loadingIcon_.cancelTransitions();
  innerGroup_.transitionTo(
      {.time = 250, .y = 0, .onComplete = [inner = innerGroup_] { inner.setVisible(false); }});
}

void PostingBar::stopAll(App& app) { app.get<PostingBars>().stops(); }

}  // namespace vx::recording
