// A row of the space forms, under the name box: a picture, a text and an arrow. The whole row is a
// button, which drops the keyboard before it acts.
#pragma once

#include <optional>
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
// A space's info, as the user wrote it, is cut as if it were drawn this large.
inline constexpr double kInfoCutSize = 38;

// Shows the text cut to the room that the row has, as measured at `cutSize` (by default the size
// it is drawn at).
void setRowText(App& app, const Text& row, const std::string& text, Color color,
                std::optional<double> cutSize = std::nullopt);

}  // namespace vx::groupspace
