// A row of a list of ended spaces, and the way into an ended space, which plays its posts back.
#pragma once

#include "contracts/app.h"
#include "openspace/open_space_record.h"

namespace vx::openspace {

inline constexpr double kEndedCellHeight = 160;

struct EndedSpaceCell {
  Group group;
  Group space;  // the tap area
  Text pvNum;
  Text commentNum;
  int cellID = 0;
};

// Caches the record and, a moment later, goes to the room, which plays what was said there.
void enterEndedSpace(App& app, const OpenSpaceRecord& record);

namespace createCtrlCell {
// A tap on the row enters the space.
EndedSpaceCell create(App& app, const Group& parent, const OpenSpaceRecord& record);
}  // namespace createCtrlCell

}  // namespace vx::openspace
