// Telling a user what somebody did.
#pragma once

#include <string>
#include <string_view>

#include "server/model/world.h"

namespace server {

struct Notice {
  Id to = 0;
  Id from = 0;
  // The type on the wire: "follow", "timeline_favorite", "closespace_invite", ...
  std::string type;
  // What a tap opens: the post or the space. A follow needs none.
  Id target = 0;
  // The title of the space, and the text of a comment.
  std::string title;
  std::string comment;
  // Replaces the banner's usual deep link.
  std::string link;
};

// Records a notice for the drawer and an event for the banner, in the reader's language. Does
// nothing for one's own doings, across a block, or for a like, revoice or follow already told.
void notify(const World& world, const Notice& notice);

// True for likes, revoices and follows, of which one cell can tell several.
bool gathersUsers(const std::string& type);

// "voxiro://open?page=PAGE&status=ID"
std::string deepLink(std::string_view page, Id status);

}  // namespace server
