// Draws the elements of one RemoteLayout and runs their actions.
#pragma once

#include "contracts/app.h"
#include "ui/layout/remote_layout.h"

namespace vx::ui {

// Lives in the group that it draws into.
class LayoutView {
 public:
  // `voice` is renewed whenever a voice starts, and ends the one before.
  LayoutView(App& app, Group group, Scope& voice)
      : app_(app), group_(std::move(group)), voice_(voice) {}

  // `onReady` runs once, later: when every picture has come or failed, or has been waited for long
  // enough. A late picture still takes its place.
  void draw(const RemoteLayout& layout, Action onReady);

  // Closes the popup that the layout is shown in, if it is one.
  Action close = [] {};

 private:
  void drawElement(const Group& holder, const LayoutElement& element);
  void drawImage(const Group& holder, const LayoutElement& element);
  void drawText(const Group& holder, const LayoutElement& element) const;
  void drawPlayer(const Group& holder, const LayoutElement& element);
  void drawToggle(const Group& holder, LayoutElement element);
  void play(const Image& button, const std::string& url);
  void run(const LayoutAction& action) const;
  void resolved();

  App& app_;
  Group group_;
  Scope& voice_;
  int awaited_ = 0;
  Hook<> onReady_;
};

}  // namespace vx::ui
