// What describes one post on its way through the posting pipeline.
#pragma once

#include <optional>
#include <string>

#include "contracts/ids.h"
#include "contracts/shared_state.h"

namespace vx::recording {

// The picked picture of a post, in the temporary folder.
inline constexpr auto kPictureFile = "Picture.jpg";

enum class PostKind { voice, stamp, textVoice, picture, pictureWithVoice, spaceLink, revoice };

// The type that the server is told.
enum class StatusType {
  voice = 0,
  stamp = 1,
  picture = 2,
  pictureWithVoice = 3,
  spaceLink = 4,
  revoice = 5,
  dubbing = 8,
};

enum class VoiceEffect { no, female, male, robot, echo };
enum class Sex { male, mei };

struct PostOption {
  PostKind type = PostKind::voice;
  std::optional<Place> place;  // without one the post goes to the timeline
  std::optional<SpaceId> sid;
  // A stamp's id, a linked space's id or a revoiced post's id; uploads put their URL here.
  std::string status;
  std::optional<std::string> subStatus;
  StatusType statusType = StatusType::voice;  // follows from `type` in post()
  PostId replyID;
  std::optional<std::string> tags;
  std::optional<std::string> postStr;  // the text to speak
  Sex sex = Sex::male;
  VoiceEffect effect = VoiceEffect::no;
  std::optional<double> duration;
  std::optional<std::string> comment;
  // The post outlives its screen, so guard these two with Lifetime::guard.
  std::function<void(const std::string& shareUrl, PostId id)> endAction;
  Action failAction;  // when a text could not be turned into a voice
};

}  // namespace vx::recording
