// The pieces that the share page, the share sheet and the first-post popup have in common.
#pragma once

#include <string>

#include "contracts/app.h"

namespace vx::sharing {

inline constexpr double kSideMargin = 24;

// A white card that shows the text to share. A tap runs `onTap`, which opens an editor.
class TextCard {
 public:
  TextCard(App& app, const Group& parent, Rect frame, double fontSize, Action onTap);
  void show(const std::string& text) const;

 private:
  App& app_;
  Text label_;
};

struct TwitterButtonOptions {
  Group group;
  double y = 0;  // of its centre
  std::string connectImage = "Images/Btn/twitterConnectBtn.jpg";
  std::string postImage = "Images/Btn/twitterSharePostBtn.jpg";
  Action post;
};

// The button that connects Twitter and, for as long as that is connected, the post button.
void newTwitterButton(App& app, const TwitterButtonOptions& options);
void newLineButton(App& app, const Group& parent, double y, Action action);
// A black plate with the text over the middle of the screen, which takes no input meanwhile, for
// a second and a half. `then` runs once it has gone.
void showNotice(App& app, const std::string& text, bool wrapped = false, Action then = {});

// A centred grey note, and a word between two rules.
void newNote(const Group& parent, double y, const std::string& text);
void newDivider(const Group& parent, double y, const std::string& word);

}  // namespace vx::sharing
