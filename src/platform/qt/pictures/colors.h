// The colours of the picture catalogue.
#pragma once

#include <QColor>
#include <optional>

#include "platform/json.h"

namespace vx::qt {

// A name, "palette7", "#rrggbb", "#rrggbbaa", any of them with "/percent", or a list of channels.
std::optional<QColor> readColor(const Json& value);

}  // namespace vx::qt
