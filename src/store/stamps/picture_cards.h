// A picture on its way to a post: the pick, the card that offers it with or without sound, and
// the prompt that waits while the page's own tools record its voice.
#pragma once

#include "contracts/app.h"
#include "recording/picked_picture.h"
#include "ui/sheet.h"

namespace vx::store {

struct PictureCardOptions {
  // One of these runs, once, as the card closes; neither after a cancel.
  Action onAddSound;
  Action onNoSound;
};
ui::Sheet showPictureCard(App& app, const PictureCardOptions& options);

// Marks the picture as the next voice's. Only the prompt's own cancel takes that back. Its cancel
// and the recording tools end it through `closeSetVoice`, which gives the page back.
ui::Sheet setVoice(App& app, const Action& closeSetVoice);

}  // namespace vx::store
