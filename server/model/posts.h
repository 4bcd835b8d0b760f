// Timeline posts. On the wire `original_mid` is the id of a timeline row and `mid` that of the post
// it shows; the two differ only for a revoice.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "server/model/post_content.h"

namespace server {

struct Post {
  Id id = 0;
  Id author = 0;
};

struct NewPost {
  Id author = 0;
  PostContent content;
  std::optional<Id> replyTo;
  // Now, unless given.
  std::optional<Time> time;
};

Id createPost(const World& world, const NewPost& post);

// Returns the id of the revoice row, which is the earlier one if the user has one.
Id addRevoice(const World& world, Id uid, Id mid);

// The post of this id, or the one that a revoice of this id shows. Refuses the request with
// "post not found", also when a block parts the caller from its author.
Post requirePost(const Call& call, Id mid);

// The post record of a timeline row, with the caller's own flags.
Json postJson(const Call& call, Id row);
Json postsJson(const Call& call, const std::vector<Id>& rows);

// The user's newest posts with a picture, below the id `before` when that is given.
std::vector<Id> picturePosts(const World& world, Id uid, int count,
                             std::optional<Id> before = std::nullopt);

// The most liked posts that the user may see, the newer first among equals.
std::vector<Id> popularPosts(const World& world, Id viewer, int count);

// The link that is shared for a post: a web page of this server that shows it, in the caller's
// language, and leads into the app.
std::string postLink(const Call& call, Id mid);

}  // namespace server
