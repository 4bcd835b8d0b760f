// The builders of the four kinds of cell, each with its smaller form for reply threads.
#pragma once

#include "postcells/cells/cell_state.h"
#include "postcells/post_cell.h"

namespace vx::postcells {

PostCell t_normal(const CellPtr& cell);
PostCell reply_normal(const CellPtr& cell);

PostCell t_stamp(const CellPtr& cell);
PostCell reply_stamp(const CellPtr& cell);

PostCell t_picture(const CellPtr& cell);
PostCell reply_picture(const CellPtr& cell);

PostCell t_openspace(const CellPtr& cell);
PostCell replace_openspace(const CellPtr& cell);

}  // namespace vx::postcells
