// The timeline of one tag: its posts as cards that play as they cross the screen, older ones paged
// in at the end.
#pragma once

#include <string>

#include "contracts/app.h"
#include "platform/display/scroll_view.h"

namespace vx::discovery {

inline constexpr char kMessageTagList[] = "lib.messageTagList";

class TagTimeline;

class MessageTagList : public Scene {
 public:
  explicit MessageTagList(App& app) : app_(app) {}

  void createScene(const Json& params) override;
  void willEnterScene(const Json& params) override;
  void exitScene() override;

 private:
  void showEmpty();

  App& app_;
  ScrollView scrollView_;
  Text title_;
  Group loading_;
  Group empty_;
};

}  // namespace vx::discovery
