// The sheet of actions on one post: report or delete, the post's own page, share and reply.
#pragma once

#include "contracts/app.h"
#include "contracts/post_record.h"

namespace vx::postcells {

struct PostMenuOptions {
  Action onReply;  // runs before the reply box opens
  Action onReplyClosed;
};

// The menu goes when `owner` ends. A guest gets the guest popup instead.
void openMenu(App& app, const Lifetime& owner, const PostPtr& post, const PostMenuOptions& options);

}  // namespace vx::postcells
