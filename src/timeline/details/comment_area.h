// A post's comment before it is posted: the row that shows it, and the editor that the row opens.
#pragma once

#include <string>

#include "contracts/app.h"
#include "ui/sheet.h"

namespace vx::timeline {

// Of a post's comment and of a text reply, in characters.
inline constexpr int kLongestComment = 140;
// Of the titles of the details sheet and of the comment editor.
inline constexpr double kHeaderTitleSize = 43;

class CommentArea {
 public:
  using Hundler = std::function<void(const std::string& comment)>;

  explicit CommentArea(App& app) : app_(app) {}

  // `hundler` gets the text after every edit.
  Group newCommentRow(const Group& parent, Hundler hundler);

 private:
  // Does nothing while an editor is open.
  void showCommentArea(Lifetime owner, const std::string& comment, Hundler hundler);

  App& app_;
  ui::Sheet editor_;
};

}  // namespace vx::timeline
