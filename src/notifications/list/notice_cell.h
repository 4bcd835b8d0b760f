// One row of the notices: the faces, what happened and when. A tap opens what it is about.
#pragma once

#include "contracts/app.h"
#include "notifications/list/notice_record.h"
#include "ui/table_view.h"

namespace vx::notifications {

ui::TableCell createNoticeCell(App& app, const Group& parent, const NoticeRecord& notice);

}  // namespace vx::notifications
