// Video posts. The app uploads the picked video with a callback, and the media server makes the
// post itself once the video is ready; the app meets it in later timeline reads.
#pragma once

#include <optional>
#include <string>

#include "contracts/app.h"

namespace vx::recording {

// What the media server posts with the video, as "callback-arg".
struct VideoUploadOptions {
  std::optional<std::string> tags;
  std::optional<std::string> comment;
  std::optional<std::string> additional_status;  // a voice to play over the video
};

class VideoUploaderModel {
 public:
  explicit VideoUploaderModel(App& app) : app_(app) {}

  // `path` is the picked file (a path or a "file://" URL), or an address to fetch first. The
  // upload carries on behind any screen, and its toasts and the pipeline's hooks come with the
  // reply.
  void upload(const std::string& path, const VideoUploadOptions& options);
  // A toast of the upload's progress, in place of the one before.
  void tell(std::string_view text, std::string_view subText = "");

 private:
  void send(const std::string& file, const VideoUploadOptions& options);
  void failed();

  App& app_;
  Owned<Group> toast_;
};

class VideoUploader {
 public:
  explicit VideoUploader(App& app) : app_(app) {}

  // A menu whose one row opens the video library.
  void open(Lifetime owner);
  // The video library at once; on the simulator, the sample video.
  void newMedia(Lifetime owner);
  // The other form of the flow: the picked video on a screen of its own, to dub it or to post it
  // as it is. The app offers no way to it.
  void preview(const std::string& picked);

 private:
  void postFlow(const std::string& path);
  // The post details sheet for the video at `path`: what is written there goes up with it, and
  // `posted` runs as it does. The answer ends with the sheet.
  Lifetime openDetails(const std::string& path, Action posted = {});
  void endPreview();

  App& app_;
  Group preview_;
};

}  // namespace vx::recording
