// Stamps in pages of eight that are swiped sideways, with a dot for each page.
#pragma once

#include "store/stamps/stamp_model.h"

namespace vx::store {

inline constexpr double kStampPanelHeight = 440;

using StampListener = std::function<void(const StampRecord&)>;

// Fills a new group of `parent`, which has the screen's coordinates.
void newStampPages(App& app, const Group& parent, const StampList& stamps,
                   const StampListener& onTap);

}  // namespace vx::store
