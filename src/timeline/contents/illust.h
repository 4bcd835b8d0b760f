// The popular illustrations: the pictures of a list of posts that the server chooses, in a grid of
// three columns. Only the tiles near the window hold their pictures, and a tap opens the post.
#pragma once

#include <vector>

#include "contracts/app.h"
#include "platform/display/scroll_view.h"

namespace vx::timeline {

// One cell of the grid.
struct IllustTile {
  std::string url;
  PostId mid;
  Point corner;
  Group picture;         // clipped to the cell
  bool loading = false;  // its download is on its way
  bool failed = false;   // and ended badly while the tile was in the window
};

// The grid's module, on which a tapped picture is announced.
class IllustView : public EventDispatcher {
 public:
  struct TapImageEvent {
    static constexpr auto name = "illust_view-tapImage";
    PostId mid;  // the post's `original_mid`
  };

  explicit IllustView(App& /*app*/) {}
};

class Illust : public Scene {
 public:
  static constexpr auto kName = "Controller.illust";

  explicit Illust(App& app) : app_(app) {}

  void willEnterScene(const Json& params) override;
  void enterScene(const Json& params) override;
  void exitScene() override;

  // Within this distance above or below the window a tile keeps its picture.
  static constexpr double kReach = 500;
  static constexpr int kFirstTiles = 21;

 private:
  void setContents(const Json& records);
  void show(IllustTile& tile);
  void scrollListener();
  bool isNear(const IllustTile& tile) const;

  App& app_;
  Owned<Group> page_;
  ScrollView scrollView_;
  Group tiles_;
  Group loading_;
  std::vector<IllustTile> illust_;
  Timer frames_;
  int ticks_ = 0;
};

}  // namespace vx::timeline
