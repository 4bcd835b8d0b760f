// The page on which a space's info is written: a framed text box under a title bar with Done.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "contracts/app.h"
#include "platform/display/native_views.h"
#include "ui/sheet.h"

namespace vx::groupspace {

// A space's info has at most this many characters.
inline constexpr int kLongestSpaceInfo = 300;

struct InfoPageOptions {
  std::string title;
  std::string text;  // what the box starts with
  std::function<void(const TextFieldEvent&)> onEdited;
  // Runs as Done closes the page, with what the box holds.
  std::function<void(const std::string& text)> onDone;
};

// Fills `sheet`.
void showInfoPage(App& app, const ui::Sheet& sheet, InfoPageOptions options);

// The forms' detail page: the box keeps `draft` as it is typed, and Done stores a draft that is not
// empty and shows it in `row`. Both outlive the sheet.
void showDetailPage(App& app, const ui::Sheet& sheet, std::string& draft,
                    std::optional<std::string>& stored, const Text& row);

}  // namespace vx::groupspace
