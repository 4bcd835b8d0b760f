// The popup in which the user adds tags to a post that is on a timeline already.
#pragma once

#include "contracts/app.h"
#include "contracts/post_record.h"

namespace vx::timeline {

// The popup stays until its cross is tapped or `owner` ends.
void openTagField(App& app, Lifetime owner, const PostRecord& post);

}  // namespace vx::timeline
