// The full-screen viewer of a picture on a user page. It is the large picture viewer with a
// picture that fills the whole screen, and a record that keeps its counts with its flags, since
// the page shows the same record again. Its bar always offers reply, revoice, good and menu.
#pragma once

#include "postcells/large_picture.h"

namespace vx::postcells {

// The page's hooks show its reply tools while the reply box is open, and hide them again.
void setComment_picture(App& app, Lifetime owner, const PostPtr& post, LargePicOptions hooks = {});

}  // namespace vx::postcells
