// The endpoint groups, one for each file of this folder.
#pragma once

#include "server/http/api.h"

namespace server {

// All of them together.
Api makeApi();

void addAccounts(Api& api);
void addAvatars(Api& api);
void addDiagnostics(Api& api);
void addUploads(Api& api);
void addTimeline(Api& api);
void addFeeds(Api& api);
void addTextReplies(Api& api);
void addTags(Api& api);
void addPlaylists(Api& api);
void addPortal(Api& api);

}  // namespace server
