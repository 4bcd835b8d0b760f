// The pages that the server lays out about posts: the content tree of one post, and the
// materials. They differ only in their title, their request and the answer they wait for.
#pragma once

#include "contracts/app.h"
#include "platform/display/scroll_view.h"

namespace vx::timeline {

class LaidOutPage : public Scene {
 public:
  void willEnterScene(const Json& params) override;
  void enterScene(const Json& params) override;
  void exitScene() override;

 protected:
  struct Setup {
    const char* scene;
    const char* titleKey;
  };

  LaidOutPage(App& app, Setup setup) : app_(app), setup_(setup) {}

  // Sends the request whose answer `show` gets.
  virtual void request(const Json& params) = 0;
  void show(const Json& layout);

  App& app_;

 private:
  const Setup setup_;
  Owned<Group> page_;
  ScrollView scrollView_;
  Group loading_;
};

class ContentsTree : public LaidOutPage {
 public:
  static constexpr auto kName = "Controller.contentsTree";
  explicit ContentsTree(App& app) : LaidOutPage(app, {kName, "ContentsTree"}) {}

 private:
  void request(const Json& params) override;
};

class Material : public LaidOutPage {
 public:
  static constexpr auto kName = "Controller.material";
  explicit Material(App& app) : LaidOutPage(app, {kName, "Material"}) {}

 private:
  void request(const Json& params) override;
};

}  // namespace vx::timeline
