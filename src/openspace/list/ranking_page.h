// The popular open spaces in rank order, the first three under medals and ribbons.
#pragma once

#include "contracts/app.h"
#include "openspace/open_space_record.h"
#include "platform/display/scroll_view.h"
#include "ui/page_view.h"

namespace vx::openspace {

inline constexpr auto kRankingPage = "leftMenu_lib.rankingPage";

// A ranked space's row. `reload` draws the lower row again when the record is the row's space.
struct RankedSpaceCell {
  Group group;
  Group space;  // the tap area
  SpaceId sid;
  int cellID = 0;
  Group userImage;  // the owner's icon, unless it was left out
  Text loginNum;
  Image loginImg;
  Text pvNum;
  Text commentNum;
  bool showsPresent = false;  // the lower row holds the users present in place of the counts
  Group lower;
  void reload(App& app, const OpenSpaceRecord& record);
};

namespace createOpenCell {
// The owner's icon is left out when `withOwner` is false.
RankedSpaceCell create(App& app, const Group& parent, const OpenSpaceRecord& record,
                       bool withOwner = true);
// The same row with the users present, as a space list shows them, in place of the counts.
RankedSpaceCell createNewCell(App& app, const Group& parent, const OpenSpaceRecord& record);
}  // namespace createOpenCell

class RankingPage : public Scene {
 public:
  explicit RankingPage(App& app) : app_(app) {}

  void createScene(const Json& params) override;
  void enterScene(const Json& params) override;
  void exitScene() override;
  void destroyScene() override { loading_.removeSelf(); }

 private:
  void load();
  void draw(const Json& spaces);

  App& app_;
  ui::PageView page_;
  ScrollView scrollView_;
  Group list_;
  Group loading_;
  Scope loads_;
};

}  // namespace vx::openspace
