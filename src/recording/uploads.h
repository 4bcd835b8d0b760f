// The requests that put a post's media on the server. They go around the request frame, so they
// are never sent twice. Each `done` runs once, on a transport error too.
#pragma once

#include <optional>
#include <string>

#include "contracts/app.h"
#include "recording/post_option.h"

namespace vx::recording {

// Long enough for a slow line, and still frees a screen that waits for a lost upload.
inline constexpr double kUploadTimeout = 120'000;

// In seconds. A shorter recording is taken for a slip of the finger.
inline constexpr double kShortestVoice = 0.3;

struct UploadResult {
  enum class Outcome {
    stored,
    refused,
    lost,  // no answer, or one that does not decode
  };
  Outcome outcome = Outcome::lost;
  std::string abs_url;
  double duration = 0;    // of a voice, in seconds
  bool answered = false;  // the server answered, with whatever body

  bool stored() const { return outcome == Outcome::stored; }
};

using UploadListener = std::function<void(const UploadResult&)>;

struct VoiceUpload {
  std::string name;  // in the temporary folder
  VoiceEffect effect = VoiceEffect::no;
  std::int64_t thread = 0;
};

struct PictureUpload {
  std::optional<Place> place;
  std::optional<SpaceId> sid;
  std::string url = "/upload/postPicture.php";  // for any place but the timeline
};

// These two answer false, send nothing and never run `done` when their file cannot be read.
bool uploadVoice(App& app, Lifetime owner, const VoiceUpload& upload, UploadListener done);
bool uploadPicture(App& app, Lifetime owner, const PictureUpload& upload, UploadListener done);

void uploadTextVoice(App& app, Lifetime owner, const PostOption& option, UploadListener done);

}  // namespace vx::recording
