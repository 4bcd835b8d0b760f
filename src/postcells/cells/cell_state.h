// What the controls of one post share, in its cell and in its large picture viewer.
#pragma once

#include <memory>

#include "contracts/app.h"
#include "contracts/post_record.h"
#include "postcells/cell_player.h"

namespace vx::postcells {

struct VoiceDisplay;

// A good or a revoice. The count lives here alone; the record keeps what the server last sent.
struct Reaction {
  bool on = false;
  int count = 0;
};

struct CellState {
  App& app;
  PostPtr post;
  Group group;     // the cell's; none for a viewer without a cell
  Lifetime owner;  // of the menus and the viewer that it opens
  bool wide = false;
  bool isReply = false;

  Reaction good;
  Reaction revoice;
  bool writesRecord = true;   // whether `favorited` and `revoiced` of the record follow
  bool writesCounts = false;  // and their counts, for a record that is shown again as it is
  CallbackList<> redraw;      // runs after either has changed
  // The user page's viewer sends its own requests, always those of the timeline, and opens its
  // own menu.
  bool ownRequests = false;
  bool quiet = false;             // tells the analytics nothing of the taps
  bool listensToPictures = true;  // a picture's voice makes listening records too
  // While the voice plays, a one-second timer lowers the seconds shown by one from the rounded
  // length, in place of the countdown from the exact length.
  bool countsBySecond = false;

  Action replyBtn;     // before the reply box opens
  Action replyClosed;  // when it closes

  // Both null for a post without sound.
  CellPlayerPtr player;
  std::shared_ptr<VoiceDisplay> voice;
};

using CellPtr = std::shared_ptr<CellState>;

CellPtr newCellState(App& app, const Group& group, const PostPtr& post);

// What a control does differs a little between a cell and the viewer's bar.
enum class From { cell, viewer };

void tapGood(const CellPtr& cell, From from);
void tapRevoice(const CellPtr& cell, From from);
void tapReply(const CellPtr& cell, From from);
void tapShare(const CellPtr& cell);
// `menuAction` runs when a row has left the page, as long as `menuOwner` is there.
void tapMenu(const CellPtr& cell, From from, Action menuAction = {}, Lifetime menuOwner = {});

}  // namespace vx::postcells
