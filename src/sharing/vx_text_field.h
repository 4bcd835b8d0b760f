// The editor in which the text of a tweet or a Facebook post is written. One is open at a time.
#pragma once

#include <optional>
#include <string>

#include "contracts/app.h"
#include "contracts/sharing.h"
#include "ui/sheet.h"

namespace vx::sharing {

// What the opener chooses; all is forgotten when the editor closes.
struct EditorOptions {
  std::optional<Sns> image;  // the network whose header shows; none shows none
  // The post button's label and size, "Post" at 35 by default.
  std::optional<std::string> postStr;
  double postSize = 35;
  std::optional<std::string> defaultText;  // what the box starts with
  // Runs, as the editor closes, with a text that is neither empty nor too long.
  std::function<void(const std::string& text)> postAction;
};

// The editor of a tweet, whose button says so.
EditorOptions tweetEditor(App& app, std::optional<std::string> defaultText,
                          std::function<void(const std::string&)> postAction);

class VxTextField {
 public:
  explicit VxTextField(App& app) : app_(app) {}

  // Opens the editor, in place of one that is open.
  void share(EditorOptions options);
  // Closes it without posting.
  void remove() { sheet_.close(); }

 private:
  App& app_;
  ui::Sheet sheet_;
};

}  // namespace vx::sharing
