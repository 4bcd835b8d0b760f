// The requests behind the actions on a post. The screen changes at the tap, so no reply is read.
#pragma once

#include "contracts/app.h"
#include "core/vxnetwork.h"

namespace vx::postcells {

void tlPostGood(App& app, PostId mid);
void tlDeleteGood(App& app, PostId mid);
// Gives or takes back a good on a post of the open space on show.
void openspaceGood(App& app, PostId tweet_id, bool good);

// A good on a post of the group on show. No cell offers one.
void closespaceGood(App& app, PostId tweet_id);
// Takes a good back by the endpoint's older name. Nothing calls it.
void destroyFav(App& app, PostId mid);

// A revoice goes to the timeline, whatever page is on show.
void tlPostRevoice(App& app, PostId mid);
void tlDeleteRevoive(App& app, PostId mid);

// Deletes one's own post from the space or the timeline, by the page on show.
void deleteComment(App& app, PostId id);

// Sends one of these requests with `fields` as they stand; `onReply` runs at the answer.
void sendPostAction(App& app, std::string path, core::Fields fields, Action onReply = {});
// Has the timeline load again, as every action on a timeline post does.
void timelineRefresh(App& app);

// The user's own post count, one lower after a delete.
void lowerPostCount(App& app);

}  // namespace vx::postcells
