#include "ui/tab.h"

#include "ui/screen_helpers.h"

namespace vx::ui {
namespace {

constexpr double kFadeTime = 100;
constexpr double kUnderlineHeight = 6;

Group newFace(const Group& parent, const TabButton& button, bool on) {
  const Group face = parent.newGroup();
  const Rect& frame = button.frame;
  const Color background = on ? button.backgroundOn : button.backgroundOff;
  if (background.a > 0) face.newRect(frame, background);

  const std::string& picture = on && !button.pushed.empty() ? button.pushed : button.image;
  if (!picture.empty()) {
    const Image image = face.newImage(picture);
    const Point half{image.width() / 2, image.height() / 2};
    image.place(Anchor::center, button.position ? *button.position + half : frame.center());
    if (button.horizontal) image.setRotation(180);
  }
  if (!button.name.empty()) {
    const Color color = on ? button.nameColorOn : button.nameColorOff;
    shrinkToWidth(frame.width - 8,
                  face.newText({button.name, button.fontSize, color, true})
                      .at(Anchor::center, button.namePos.value_or(frame.center())));
  }
  if (on && button.underline) {
    face.newRect({frame.x, frame.bottom() - kUnderlineHeight, frame.width, kUnderlineHeight},
                 *button.underline);
  }
  return face;
}

}  // namespace

struct Tab::State {
  struct Faces {
    Group off;
    Group on;
  };

  std::vector<Faces> faces;
  int selected = -1;
};

Tab::Tab(App& /*app*/, TabOptions options) : Group(options.group.newGroup()) {
  state_ = attach<State>();
  if (!state_) return;
  for (const TabButton& button : options.btns) {
    const int index = static_cast<int>(state_->faces.size());
    const Group holder = newGroup();
    holder.newHitArea(button.frame);
    state_->faces.push_back({newFace(holder, button, false).faded(button.first ? 0 : 1),
                             newFace(holder, button, true).faded(button.first ? 1 : 0)});
    if (button.first) state_->selected = index;
    holder.onTap([tab = *this, index, action = button.action] {
      tab.select(index);
      if (action) action();
    });
  }
}

void Tab::select(int index) const {
  if (!state_ || index == state_->selected) return;
  state_->selected = index;
  const auto fade = [](const Group& face, bool shown) {
    face.cancelTransitions();
    face.transitionTo({.time = kFadeTime, .alpha = shown ? 1 : 0});
  };
  for (int i = 0; i < std::ssize(state_->faces); ++i) {
    fade(state_->faces[i].on, i == index);
    fade(state_->faces[i].off, i != index);
  }
}

int Tab::selected() const { return state_ ? state_->selected : -1; }

}  // namespace vx::ui
