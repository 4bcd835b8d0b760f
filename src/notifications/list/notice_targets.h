// Where a tap on a notice leads.
#pragma once

#include "contracts/app.h"
#include "notifications/list/notice_record.h"

namespace vx::notifications {

enum class NoticeTarget { none, post, spacePost, openSpace, groupSpace, followers };

// Goes there, or shows "page not found" and stays. `owner` is that of the request, if one is
// needed.
void openTarget(App& app, Lifetime owner, NoticeTarget target, const NoticeRecord& notice);

}  // namespace vx::notifications
