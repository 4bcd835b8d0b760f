// The box in which a new space is named. Its native field shows only while it is being edited, so
// that pages and popups can cover the box.
#pragma once

#include "contracts/app.h"
#include "platform/display/native_views.h"

namespace vx::groupspace {

class NameBox {
 public:
  NameBox(App& app, const Group& parent, Rect frame, const std::string& hint);
  NameBox(const NameBox&) = delete;

  const std::string& name() const { return name_; }
  // A name that was stored before, shown as if it had been typed.
  void setName(const std::string& name);
  // Takes the hint's place for good, and the name's until that is edited again.
  void showError(const std::string& message) const;

 private:
  void edited(const TextFieldEvent& event);
  void showEditing(bool editing) const;

  App& app_;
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
