// The sample users' video posts: little animations of our own drawings, with a voice.
#pragma once

#include <future>
#include <optional>
#include <vector>

#include "server/model/world.h"

namespace server {

class SampleVideos {
 public:
  // Starts making the clips, which takes a while but no database.
  explicit SampleVideos(const World& world);
  ~SampleVideos();

  // Posts the next sample video at `time`, if one is left and could be made, with its likes. The
  // first posted also becomes the clip that the app's simulator posts in place of a picked video.
  void postNext(Time time);

  struct Made;

 private:
  const World& world_;
  std::vector<std::future<std::optional<Made>>> made_;
  std::size_t next_ = 0;
  bool simulatorClipMade_ = false;
};

}  // namespace server
