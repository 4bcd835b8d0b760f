// The editor in which the text of a tweet or a Facebook post is written. One is open at a time.
#pragma once

#include <optional>
#include <string>

#include "contracts/app.h"
#include "contracts/sharing.h"
#include "ui/sheet.h"

namespace vx::sharing {

struct EditorOptions {
  Sns sns = Sns::twitter;  // chooses the header and the post button's label
  std::optional<std::string> defaultText;
  // Runs, as the editor closes, with a text that is neither empty nor too long.
  std::function<void(const std::string& text)> postAction;
};

class VxTextField {
 public:
  explicit VxTextField(App& app) : app_(app) {}

  void share(EditorOptions options);

 private:
  App& app_;
  ui::Sheet sheet_;
};

}  // namespace vx::sharing
