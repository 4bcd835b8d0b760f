// What earlier folders ask of the tag picker and the portal.
#pragma once

#include <string>
#include <vector>

#include "contracts/ids.h"
#include "platform/display/display.h"
#include "platform/json.h"

namespace vx {

struct TagSectionOptions {
  Group group;
  double y = 0;  // of the section's top; it is as wide as the screen
  // Runs with the section's height: once inside the call, then whenever it grows or shrinks.
  std::function<void(double height)> onResize;
  // Runs when the field for a typed tag takes the focus, with the y of its top in `group`.
  std::function<void(double y)> onFocus;
};

}  // namespace vx

namespace vx::contracts {

class Discovery {
 public:
  virtual ~Discovery() = default;

  // Empties `data` and draws all that a screen needs for picking tags into it: the picked tags as
  // removable chips, the field for typing one, the limit notices and the server's suggestions.
  virtual Group newTagSection(TagSectionOptions options) = 0;

  // Fills home's first tab and asks the server for its page.
  virtual void createPortal(const Group& page) = 0;
  virtual void scrollPortalToTop() = 0;

  // The timeline of one tag, given without "#".
  virtual void openTagTimeline(const std::string& tag) = 0;
  // A post's tags as chips, four to a row, the first with its top-left corner at `position`; a
  // tap opens the tag's timeline.
  virtual Group newPostTags(const Group& group, Point position,
                            const std::vector<std::string>& tags) = 0;
  // The same for the page of one post, whose record the timeline keeps in its params as `data`
  // and `voiceData`, for the way back.
  virtual Group newPostTags(const Group& group, Point position,
                            const std::vector<std::string>& tags, const Json& /*post*/) {
    return newPostTags(group, position, tags);
  }

  // The first page of one user's ended spaces, as the plain list of past spaces shows them, drawn
  // into a new group of `parent` when it comes.
  virtual Group newPastSpaceList(const Group& parent, UserId target) = 0;

  // The tags picked for the next post, without "#".
  std::vector<std::string> data;
  // A tag that a card hands to the tag timeline beside its params.
  std::string tagParam;
};

}  // namespace vx::contracts
