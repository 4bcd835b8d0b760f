// Uploaded voices, pictures and videos. A post or a profile may only name its own user's.
#pragma once

#include <string>

#include "server/http/call.h"
#include "server/media/picture.h"
#include "server/media/sound.h"

namespace server {

enum class MediaKind { voice, picture, video };

struct Upload {
  std::string path;
  // Seconds, to a hundredth; 0 for a picture.
  double duration = 0;
};

// Encodes and stores a sound. It needs no database, so it may run unlocked.
Upload storeVoice(const MediaStore& media, const Sound& sound);

void recordUpload(const World& world, Id owner, MediaKind kind, const Upload& upload);

// Stores the file in the field "data" as the caller's picture and returns its path. Refuses the
// request with "not a picture".
std::string receivePicture(Call& call, PictureWidths widths = {});

// The caller's upload whose URL is in the field. Refuses the request with "invalid FIELD".
Upload ownUpload(const Call& call, std::string_view field, MediaKind kind);

}  // namespace server
