// What the two pages of one post share: the scene parameter `mid`, a scrolling page that is built
// afresh for every visit, and the way back.
#pragma once

#include "contracts/app.h"
#include "platform/display/scroll_view.h"
#include "timeline/replies/timeline_reply_model.h"

namespace vx::timeline {

class PostScene : public Scene {
 public:
  void willEnterScene(const Json& params) override;
  void enterScene(const Json& params) override;

 protected:
  struct Setup {
    const char* scene;
    const char* titleKey;
    double startPadding = 0;  // above the list, within the scroll view
  };

  PostScene(App& app, Setup setup) : app_(app), setup_(setup) {}

  // Fills the page. Without a post id it is not called, and the page stays empty.
  virtual void build(const Group& page) = 0;
  virtual void showReplies(const TextReplies& replies) = 0;

  App& app_;
  PostId mid_;
  ScrollView scrollView_;

 private:
  const Setup setup_;
  Owned<Group> page_;
};

}  // namespace vx::timeline
