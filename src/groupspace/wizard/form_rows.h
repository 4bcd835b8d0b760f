// What the forms of the wizards share: their rows, and the page on which a space's info is written.
#pragma once

#include <functional>
#include <string>

#include "contracts/app.h"
#include "ui/sheet.h"

namespace vx::groupspace {

inline constexpr double kFormRowHeight = 90;

// A white row with an icon of "Images/editedSpace/" and an arrow, `top` from the content's top.
// A tap drops the keyboard first. Answers the row's text.
Text addFormRow(App& app, const Group& content, double top, const std::string& icon, Action action);
// Cut to fit the row.
void setRowText(App& app, const Text& row, const std::string& text, Color color);

// Fills `sheet` with one text box. `draft` keeps what the box holds from opening to opening, and
// must outlive the sheet. Done closes the page and hands over a box that holds text.
void showInfoPage(App& app, const ui::Sheet& sheet, const std::string& title, std::string* draft,
                  std::function<void(const std::string&)> onDone);

}  // namespace vx::groupspace
