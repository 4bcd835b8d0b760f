// What earlier folders ask of the voice players and the playlist.
#pragma once

#include <functional>
#include <string>

#include "contracts/ids.h"
#include "platform/display/display.h"

namespace vx::contracts {

// What the user chose on the preview of a picked video.
enum class VideoPreviewChoice { upload, afreco, back };

class Players {
 public:
  virtual ~Players() = default;

  // The playlist's mini-player bar, while there is one.
  virtual Group pl_bgGroup() = 0;
  virtual bool pl_isActivated() = 0;
  // Asks for a playlist, shows its page and plays it.
  virtual void openPlaylist(PlaylistId id) = 0;
  // Slides the bar away; with `stop` the playlist ends too.
  virtual void bgClose(bool stop) = 0;
  // Whether a voice plays or waits anywhere.
  virtual bool checkIsRecording() = 0;
  virtual void stopPlayerTable() = 0;

  // The preview of the user's own video file: the video, still, over the screen, with the choice to
  // dub it or to post it as it is. `chosen` hears every choice; the screen stays until its group is
  // removed.
  virtual Group newVideoUploaderView(const std::string& path, const std::string& thumbnail,
                                     std::function<void(VideoPreviewChoice)> chosen) = 0;
};

}  // namespace vx::contracts
