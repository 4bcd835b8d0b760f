// The cell of one product that is offered under a playlist.
#pragma once

#include "contracts/ads.h"
#include "contracts/app.h"

namespace vx::store {

// 210 high, from the origin of a new group of `parent`.
Group newAffiliateView(App& app, const Group& parent, const AffiliateItem& item);

}  // namespace vx::store
