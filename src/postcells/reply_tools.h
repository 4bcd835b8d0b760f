// The tools with which a page answers a post, hidden until the reply box opens: the record
// button, and the buttons of the stamp panel and of the text voice, over a dimmed page.
#pragma once

#include "contracts/app.h"

namespace vx::postcells {

// Lives as long as `visit`, and is also `userpageReplyGroup` of the shared state.
Group newReplyTools(App& app, const Lifetime& visit);

}  // namespace vx::postcells
