// The bottom sheet of stamps: its two tabs, the bar of genres and the pages of the chosen one.
#pragma once

#include "store/stamps/stamp_pages.h"
#include "ui/sheet.h"

namespace vx::store {

struct StampPanelOptions {
  StampListener onStamp;
  Action onPictureTab;
};

// Opens on the recent stamps. The page above it stays in reach.
ui::Sheet openStampPanel(App& app, const StampPanelOptions& options);

}  // namespace vx::store
