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

  explicit SinglePostScene(App& app) : app_(app) {}

  // With `mid`, `cid` or a record as `voiceData`, `paramsData` or `data`.
  void willEnterScene(const Json& params) override;
  void enterScene(const Json& params) override;
  void exitScene() override;

 private:
  void fetch(const char* path, const std::string& id);
  void show(const PostPtr& post);
  // Answers where the rest of the page begins.
  double addVoiceBlock(double top);
  void addPictureBlock(double top);
  void layOutRest(double top);
  double addCounts(double top);
  double addLink(double top);
  double addTags(double top);
  void addThread(double top);

  App& app_;
  Owned<Group> page_;
  ScrollView scrollView_;
  Group loading_;
  Group rest_;
  std::shared_ptr<CellState> cell_;
  Group tools_;
  Scope shown_;
};

}  // namespace vx::postcells
