// "View.video_uploader_view": the user's own video on a screen of its own, held still on its first
// picture, with the choice to dub it or to post it as it is.
#pragma once

#include <functional>
#include <string>

#include "contracts/players.h"
#include "playback/vxvideo.h"

namespace vx::playback {

class VideoUploaderView {
 public:
  using Choice = contracts::VideoPreviewChoice;

  // Draws into `group`, which is the view's own: removing it ends the view.
  VideoUploaderView(App& app, const Group& group, std::string path, std::string thumbnail,
                    std::function<void(Choice)> listener);

 private:
  void createEditScene();
  void addChoice(double top, const std::string& hint, const std::string& label, Choice choice);
  void hundler(const VideoPlayerEvent& event);
  void choose(Choice choice);

  App& app_;
  const Group group_;
  const std::string path_;
  const std::string thumbnail_;
  std::function<void(Choice)> listener_;
  Ref<VideoPlayer> video_;
  Group loading_;
  bool shown_ = false;  // the first picture is in place
};

}  // namespace vx::playback
