// The popup in which a stamp is seen large and heard before it is posted.
#pragma once

#include "store/stamps/stamp_model.h"
#include "ui/sheet.h"

namespace vx::store {

// `onPost` runs once, as the popup closes. Its sound ends with it.
ui::Sheet openStampPreview(App& app, const StampRecord& stamp, const Action& onPost);

}  // namespace vx::store
