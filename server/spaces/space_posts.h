// The posts of a space: storing them, reading them as their records, and counting the unread ones.
#pragma once

#include <limits>
#include <vector>

#include "server/model/post_content.h"

namespace server {

struct NewSpacePost {
  Id space = 0;
  Id author = 0;
  PostContent content;
  Id replyTo = 0;
  // Now, unless given.
  std::optional<Time> time;
};

struct SpacePost {
  Id id = 0;
  Id space = 0;
  Id author = 0;
  Id replyTo = 0;
};

// The newest `count` posts between two ids, which are both left out.
struct PostRange {
  Id after = 0;
  Id before = std::numeric_limits<Id>::max();
  int count = std::numeric_limits<int>::max();
};

Id createSpacePost(const World& world, const NewSpacePost& post);

// These two leave out what a block hides from the caller. The list is newest first.
std::optional<SpacePost> findSpacePost(const Call& call, Id id);
std::vector<Id> spacePosts(const Call& call, Id sid, const PostRange& range);

Json spacePostsJson(const Call& call, const std::vector<Id>& ids);

std::int64_t postCount(const World& world, Id sid);
// 0 when there is none.
Id newestPost(const World& world, Id sid);

void markRead(const World& world, Id sid, Id uid);
// Other members' posts that the user has not been shown: in one group, or else in all of theirs.
std::int64_t unreadGroupPosts(const World& world, Id uid, std::optional<Id> sid = std::nullopt);

}  // namespace server
