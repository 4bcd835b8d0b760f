// The row of tags at the bottom of a post card.
#pragma once

#include "contracts/app.h"
#include "contracts/post_record.h"

namespace vx::timeline {

// The height of the row; 0 for a post without tags.
double tagsHeight(App& app, const PostRecord& post);
// Draws the row with its top-left corner at the origin of the new group.
Group createTags(App& app, const Group& parent, const PostRecord& post);

}  // namespace vx::timeline
