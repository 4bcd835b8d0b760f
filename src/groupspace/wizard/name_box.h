// The box in which a space is named. Its native field shows only while it is being edited, so
// that pages and popups can cover the box.
#pragma once

#include <string>

#include "contracts/app.h"
#include "platform/display/native_views.h"
#include "ui/palette.h"

namespace vx::groupspace {

// What is left of a typed name: an ideographic space counts as a space, and a name of nothing but
// spaces is no name.
std::string tidyName(std::string name);

// A space's name has at most this many characters.
inline constexpr int kLongestSpaceName = 50;

// Where the forms put the box: under the title bar, across the screen.
inline constexpr Rect kSpaceNameBox{24, ui::kTitleBarHeight + 32, W - 48, 96};

// The hint of a name box: the text of `key`, and how long a name may be.
std::string nameHint(App& app, const std::string& key);

struct NameBoxOptions {
  Rect frame;
  std::string hint;      // shown while there is no name
  bool required = true;  // a "required" mark beside the hint
  // A message of showError() stays in place of the hint; otherwise editing brings the hint back.
  bool errorStays = true;
};

class NameBox {
 public:
  NameBox(App& app, const Group& parent, NameBoxOptions options);
  NameBox(const NameBox&) = delete;

  const std::string& name() const { return name_; }
  // A name that was given, not typed.
  void setName(const std::string& name);
  // Takes the hint's place, and the name's until that is edited again.
  void showError(const std::string& message) const;

 private:
  void edited(const TextFieldEvent& event);
  void showEditing(bool editing) const;

  App& app_;
  NameBoxOptions options_;
  std::string name_;
  double room_;
  Shape box_;
  Group hintLine_;
  Text hint_;
  Text required_;
  Text shownName_;
  TextField field_;
  Group keyboardIcon_;
};

}  // namespace vx::groupspace
