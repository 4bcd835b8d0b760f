// The posts that a timeline reply answers, asked for one at a time up to the first of them.
#pragma once

#include <functional>
#include <vector>

#include "contracts/app.h"
#include "contracts/post_record.h"

namespace vx::postcells {

// `done` gets them from the first post of the thread down to the direct parent: all that came,
// when a request fails on the way.
void loadParentThread(App& app, Lifetime owner, PostId replyTo,
                      std::function<void(std::vector<PostPtr>)> done);

// Lays them out as cells, the first on top, and answers the height they take. `replyBtn` runs as
// a cell's reply box opens and as it closes.
double addThreadCells(App& app, const Group& group, const std::vector<PostPtr>& thread, double gap,
                      const Action& replyBtn = {});

}  // namespace vx::postcells
