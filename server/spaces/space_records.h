// Spaces on the wire: the form that makes one, and the records that describe one.
#pragma once

#include "server/spaces/spaces.h"

namespace server {

// An open space takes this many posts; a group has no limit.
inline constexpr int kPostLimit = 200;
// In characters.
inline constexpr std::size_t kMaxTitleLength = 50;
inline constexpr std::size_t kMaxDetailLength = 300;

// The caller's new space, from the fields that the creation wizard sends.
Space readSpaceForm(const Call& call, SpaceKind kind);

// The media path of a group's icon as `viewer` sees it: its own, or else a companion's picture.
std::string groupIcon(const World& world, const Space& group, Id viewer);

// The record of either wing, with the users present.
Json spaceJson(const Call& call, const Space& space);

// A group as its list cell shows it, with the members' faces in place of the users present.
Json groupCellJson(const Call& call, const Space& group);

// One page of a list, chosen by the field "page": {spaces, next_page}, with 0 after the last page.
Json spacePageJson(const Call& call, const std::vector<Id>& all);

}  // namespace server
