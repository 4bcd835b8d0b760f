// The tools with which a page answers a post, hidden until the reply box opens: the record
// button, and the buttons of the stamp panel and of the text voice, over a dimmed page.
#pragma once

#include "contracts/app.h"

namespace vx::postcells {

// How the buttons stand: on a white bar across the foot of the screen, or, on the page of one
// post, on a short backing with the record button at its left end.
enum class ReplyToolsLook { bar, backing };

// Lives as long as `visit`, and is also `userpageReplyGroup` of the shared state.
Group newReplyTools(App& app, const Lifetime& visit, ReplyToolsLook look = ReplyToolsLook::bar);

}  // namespace vx::postcells
