// Open spaces, timed spaces, groups and direct messages: one kind of room, with different doors.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "server/http/call.h"

namespace server {

inline constexpr int kMemberLimit = 20;
inline constexpr Id kDefaultStyle = 1;

// Who may post in an open space; the others only listen.
enum class Permission { everyone = 0, ownerOnly = 2 };

enum class SpaceKind { open, timed, group, direct };

// The two families of paths: "/openspace/" has open and timed spaces, "/closespace/" the others.
enum class Wing { open, closed };

// What a user has switched on for a space.
enum class Mark { notifications, favorite };

struct Space {
  Id id = 0;
  SpaceKind kind = SpaceKind::open;
  Id owner = 0;
  // The other user of a direct message.
  std::optional<Id> peer;
  // Empty for a group that goes by its members' names.
  std::string title;
  std::string detail;
  // 0 when the space has pictures of its own.
  Id style = kDefaultStyle;
  // Media paths, or empty.
  std::string background;
  std::string cellBackground;
  std::string icon;
  std::int64_t views = 0;
  Permission permission = Permission::everyone;
  Time createdAt = 0;
  // When a timed space runs out.
  std::optional<Time> deadline;
  // When it was ended, or ran out.
  std::optional<Time> endedAt;

  Wing wing() const { return kind <= SpaceKind::timed ? Wing::open : Wing::closed; }
};

// Stores the space, dated now unless it has a date. Its owner is the first member of any but an
// open one.
Space createSpace(const World& world, Space space);
// At `at`, or else now.
void endSpace(const World& world, Id sid, std::optional<Time> at = std::nullopt);
// Stores the title, the detail, the style and the pictures.
void updateSpace(const World& world, const Space& space);

std::optional<Space> findSpace(const World& world, Id sid);
// What a space is shared as: an open space's own web page, in the language of the request, and a
// deep link for the others, which nobody outside may see.
std::string spaceLink(const Call& call, const Space& space);
// Nothing as well when the space lies in the other wing or the caller is not one of its members.
std::optional<Space> findAccessibleSpace(const Call& call, Wing wing, Id sid);
// The accessible space in the field "sid". Refuses the request with "space not found".
Space requireSpace(const Call& call, Wing wing);

// The open spaces that have not ended and mention the word, the busiest first and samples last.
std::vector<Id> findLiveSpaces(const Call& call, const std::string& word = "");

// In the order they joined.
std::vector<Id> membersOf(const World& world, Id sid);
bool isMember(const World& world, Id sid, Id uid);
// A new member gets notifications and has nothing unread. A member stays as they are.
void addMember(const World& world, Id sid, Id uid);
// The space goes with its last member.
void removeMember(const World& world, Id sid, Id uid);

bool hasMark(const World& world, Id sid, Id uid, Mark mark);
void setMark(const World& world, Id sid, Id uid, Mark mark, bool on);

// The other members of a group as `viewer` sees it, or the viewer alone when there are none.
std::vector<Id> companions(const World& world, const Space& space, Id viewer);
// The title, or else the companions' names.
std::string titleFor(const World& world, const Space& space, Id viewer);

}  // namespace server
