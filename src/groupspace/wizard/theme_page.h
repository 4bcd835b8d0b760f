// The grid from which a space's theme is chosen.
#pragma once

#include <optional>

#include "contracts/app.h"
#include "core/vxnetwork.h"
#include "ui/sheet.h"

namespace vx::groupspace {

using ThemeListener = std::function<void(int id, const std::string& name)>;
// The reply of "/style/get_all_background.php", or nothing when it was given up.
using StylesListener = std::function<void(const std::optional<core::ServerReply>& reply)>;
// Asks for the themes and hands the reply on.
using StylesFetch = std::function<void(StylesListener)>;

// Fills `sheet`, and asks for the themes once it has slid in, itself or through `fetch`. A choice
// closes it. The answer is the scrolled content, whose top `above` units are left free for the
// caller, above the heading. Whatever arrives after the sheet has closed is dropped, so a new
// opening starts afresh.
Group showThemePage(App& app, const ui::Sheet& sheet, ThemeListener onChosen, double above = 0,
                    StylesFetch fetch = {});

}  // namespace vx::groupspace
