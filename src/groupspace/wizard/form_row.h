// A row of the space forms, under the name box: a picture, a text and an arrow. The whole row is a
// button, which drops the keyboard before it acts.
#pragma once

#include <string>

#include "contracts/app.h"

namespace vx::groupspace {

inline constexpr double kFormRowHeight = 90;

struct FormRow {
  Group group;  // its origin is the row's top left
  Text text;
};

// `icon` names a picture of "Images/editedSpace/"; without one the row's left end stays free.
FormRow addFormRow(App& app, const Group& parent, double y, const std::string& icon, Action action);
// Shows the text cut to the room that the row has.
void setRowText(App& app, const Text& row, const std::string& text, Color color);

}  // namespace vx::groupspace
