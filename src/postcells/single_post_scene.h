// A page of one post, which no screen opens: its voice or its picture, its counts, its actions,
// its link and tags, and the posts that it answers; while the user replies, the reply tools lie
// along the bottom. The post pages that screens open are those of the timeline.
#pragma once

#include "contracts/app.h"
#include "contracts/post_record.h"
#include "platform/display/scroll_view.h"

namespace vx::postcells {

struct CellState;

class SinglePostScene : public Scene {
 public:
  static constexpr auto kName = "lib.singleComment";
  // How often, and how many times, the page looks whether its main block is ready.
  static constexpr double kBlockWait = 500;
  static constexpr int kBlockWaits = 10;

  explicit SinglePostScene(App& app) : app_(app) {}

  // With `mid`, `cid` or a record as `voiceData`, `paramsData` or `data`.
  void willEnterScene(const Json& params) override;
  void enterScene(const Json& params) override;
  void exitScene() override;

 private:
  void fetch(const char* path, const std::string& id, const char* playType);
  void show(const PostPtr& post);
  void addVoiceBlock(double top);
  void addPictureBlock(double top);
  void addNames(Point name, double nameSize, Point alias, double aliasSize, Color color);
  // Lays out the rest once the main block is ready, or after the last wait anyway.
  void waitForBlock(int waits);
  void layOutRest();
  double addCounts(double top);
  void addActionBar(const Group& bar);
  void openMenu() const;
  void reply();
  double addLink(double top);
  double addTags(double top);
  void addThread();
  void fitContent() const;

  App& app_;
  Owned<Group> page_;
  ScrollView scrollView_;
  Group loading_;
  Group main_;  // the main block and all under it, which the posts answered push down
  Group rest_;  // under the main block
  double restHeight_ = 0;
  double threadHeight_ = 0;
  bool blockReady_ = false;
  bool restLaidOut_ = false;
  bool replying_ = false;
  std::shared_ptr<CellState> cell_;
  Json record_;  // the post as it came, which its tags hand on to the tag timeline
  Group tools_;
};

}  // namespace vx::postcells
