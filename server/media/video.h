// Video files: the clips of the sample posts, and the still that stands for an upload.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "server/media/sound.h"

namespace server {

struct Clip {
  int width = 320;
  int height = 320;
  int fps = 15;
  int frames = 30;
  // Fills in one frame: three bytes to a pixel, red, green and blue, `stride` bytes to a row.
  std::function<void(int frame, std::uint8_t* rgb, int stride)> draw;
  Sound voice;  // none when empty
};

// The bytes of an ".mp4" file of MPEG-4 pictures and an AAC voice.
std::string encodeVideo(const Clip& clip);

// The first picture of an MP4, MOV, Matroska or WebM file, as a JPEG; nothing when it has none.
std::optional<std::string> firstFrameJpeg(std::string_view bytes);

}  // namespace server
