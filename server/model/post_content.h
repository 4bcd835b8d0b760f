// What a post holds, wherever it goes: the timeline, an open space or a group space.
#pragma once

#include <string>
#include <vector>

#include "server/http/call.h"

namespace server {

inline constexpr std::size_t kMaxTagsPerPost = 30;
inline constexpr std::size_t kMaxTagLength = 20;

// The values of `type` on the wire.
enum class PostType { voice, stamp, picture, pictureWithVoice, spaceLink, revoice, video };

struct PostContent {
  PostType type = PostType::voice;
  // The media path of the sound, else of the picture; for a space link or a revoice, an id.
  std::string status;
  // The media path of the picture that goes with a sound, or of a video's still.
  std::string subStatus;
  double duration = 0;
  // The media path of a voice that the poster laid over their video, or nothing.
  std::string additionalStatus;
  std::string comment;
  std::vector<std::string> tags;
};

// Reads and checks the fields that the app's posting pipeline sends. Whether the id of a space
// link or a revoice names anything is left to the caller.
PostContent readPostContent(const Call& call);
// Reads the comment and the tags alone.
void readCaption(const Call& call, PostContent& content);

// The keys of a post record that are the same everywhere, from a row with the columns user_id,
// type, status, sub_status, duration, comment and created_at.
Json postContentJson(const Call& call, const Row& post);

}  // namespace server
