// The reply, revoice, good, share and menu controls of a cell or of the viewer's bar.
#pragma once

#include "postcells/cells/cell_state.h"

namespace vx::postcells {

// Which of them the page allows.
struct Controls {
  bool reply = false;
  bool revoice = false;
  bool good = false;
  bool share = false;
  bool menu = true;
};

Controls voiceControls(const CellState& cell);
Controls pictureControls(const CellState& cell);
Controls spaceLinkControls(const CellState& cell);
Controls replyControls(const CellState& cell);
Controls viewerControls(const CellState& cell);

// Lines the controls up against `rightEnd`, and answers the x at which they begin.
double addControlRow(const CellPtr& cell, const Group& body, Controls shown, Point rightEnd);
// `close` closes the viewer.
void addViewerBar(const CellPtr& cell, const Group& bar, double y, const Action& close);

}  // namespace vx::postcells
