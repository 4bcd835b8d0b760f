// An older overlay that shows one voice post over the whole screen: the poster, a large play
// disc, the post's good count and a row of action icons, with the posts that it answers. Nothing
// opens it; the post pages of the timeline took its place.
#pragma once

#include "contracts/app.h"
#include "contracts/post_record.h"
#include "platform/display/scroll_view.h"

namespace vx::playback {
class Sound;
}

namespace vx::postcells {

class CommentOverlay {
 public:
  explicit CommentOverlay(App& app);
  ~CommentOverlay();

  // Slides in from the right.
  void show(const PostPtr& post);
  // Slides out, and silences the voice.
  void close();

  bool isShown() const { return static_cast<bool>(group_); }

 private:
  void addHeader(const PostRecord& post, double top);
  void addDisc(const PostRecord& post);
  void addRows(const PostRecord& post, double top);
  void showThread(const std::vector<PostPtr>& thread);

  App& app_;
  Group group_;
  ScrollView scrollView_;
  double threadTop_ = 0;
  std::unique_ptr<playback::Sound> voice_;
};

}  // namespace vx::postcells
