#include "openspace/list/ranking_page.h"

#include "contracts/postcells.h"
#include "core/scene_library.h"
#include "core/services.h"
#include "core/translations.h"
#include "core/vxanalysis.h"
#include "core/vxnetwork.h"
#include "openspace/list/space_cell.h"
#include "openspace/openspace_cache.h"
#include "ui/loading.h"
#include "ui/palette.h"
#include "ui/userimage.h"

namespace vx::openspace {
namespace {

constexpr double kTitleX = 150;
constexpr double kNewCellTitleX = 140;
constexpr double kTitleWidth = 432;
constexpr double kCountsY = 118;
constexpr double kGap = 10;
constexpr Size kBar{580, 50};
constexpr double kBarRoom = 85;
constexpr double kDiscRadius = 50;
constexpr double kOwnerScale = 0.85;

struct Rank {
  Color color;
  const char* medal;
  const char* ribbon;
};

constexpr Rank kRanks[] = {
    {{223, 53, 47}, "Images/ranking/firstMedal.png", "Images/ranking/firstRibbon.png"},
    {{44, 131, 211}, "Images/ranking/secondMedal.png", "Images/ranking/secondRibbon.png"},
    {{37, 161, 78}, "Images/ranking/thirdMedal.png", "Images/ranking/thirdRibbon.png"},
};

// The running number of the cells made in this run.
struct RankedCellsMade {
  int count = 0;
};

// A count of 0 is shown as no number at all.
std::string countText(int count) { return count == 0 ? std::string() : std::to_string(count); }

}  // namespace

// Counts and pictures are redrawn in place, so the fields keep pointing at what is shown.
void RankedSpaceCell::reload(App& app, const OpenSpaceRecord& record) {
  if (record.sid != sid) return;
  lower.removeChildren();
  if (showsPresent) {
    if (record.users.empty()) return;
    const CellCount count{static_cast<int>(record.users.size()),
                          "Images/background/loginNumBg.png"};
    return addCellFaces(app, lower, count, record.users);
  }
  double x = kTitleX;
  const auto add = [&](const char* icon, int count) {
    const Image image = lower.newImage(icon).at(Anchor::centerLeft, {x, kCountsY});
    const Text text = lower.newText({countText(count), 22, ui::rgbFunction(7)})
                          .at(Anchor::centerLeft, {image.bounds().right() + 6, kCountsY});
    x = std::max(text.bounds().right(), image.bounds().right()) + 28;
    return std::pair{image, text};
  };
  std::tie(loginImg, loginNum) =
      add(record.login_count != 0 ? "Images/icon/loginIconB.png" : "Images/icon/loginIconA.png",
          record.login_count);
  pvNum = add("Images/icon/pvIcon.png", record.pv_count).second;
  const auto [commentIcon, comments] = add("Images/icon/commentIcon.png", record.comment_count);
  commentIcon.setVisible(record.comment_count != 0);
  commentNum = comments;
}

namespace {

RankedSpaceCell newCell(App& app, const Group& parent, const OpenSpaceRecord& record,
                        bool withOwner, double titleX, bool showsPresent) {
  RankedSpaceCell cell{.group = parent.newGroup(),
                       .sid = record.sid,
                       .cellID = ++app.get<RankedCellsMade>().count,
                       .showsPresent = showsPresent};
  addCellBase(app, cell.group, record.type, record.index_bgi);
  cell.space = cell.group;
  if (withOwner) {
    cell.userImage = addCellIcon(app, cell.group, record.user_image);
    if (record.sub_icon) ui::newIcon(app, *record.sub_icon, cell.userImage);
    for (const SubIcon& badge : record.sub_icons) ui::newIcon(app, badge, cell.userImage);
  }
  addCellTitle(app, cell.group, record.title, kTitleWidth, titleX);
  cell.lower = cell.group.newGroup();
  cell.reload(app, record);
  cell.group.onTap([&app, record] {
    app.get<OpenspaceCache>().enter(record, kCellEnterTime);
    app.get<core::Vxanalysis>().event({.name = "open_openspace", .status1 = record.sid});
  });
  return cell;
}

}  // namespace

RankedSpaceCell createOpenCell::create(App& app, const Group& parent, const OpenSpaceRecord& record,
                                       bool withOwner) {
  return newCell(app, parent, record, withOwner, kTitleX, false);
}

RankedSpaceCell createOpenCell::createNewCell(App& app, const Group& parent,
                                              const OpenSpaceRecord& record) {
  return newCell(app, parent, record, true, kNewCellTitleX, true);
}

void RankingPage::createScene(const Json& /*params*/) {
  page_ = ui::newPageView(app_, {.group = view(),
                                 .title = core::tr(app_, "PopularSpace"),
                                 .icon = "Images/leftMenu/rankingIcon.png",
                                 .background = kWhite});
  scrollView_ =
      ScrollView(page_.content, {.frame = page_.body, .startPadding = kGap, .endPadding = 40});
  list_ = scrollView_.content().newGroup();
}

void RankingPage::enterScene(const Json& /*params*/) {
  app_.get<contracts::Postcells>().playStop();
  app_.get<core::SceneLibrary>().enterPage(visit(), {kRankingPage});
  app_.get<core::Analytics>().logEvent("rankingSpacePage");
  load();
}

void RankingPage::exitScene() {
  app_.get<contracts::Postcells>().playStop();
  loading_.removeSelf();
}

void RankingPage::load() {
  loading_.removeSelf();
  loading_ = ui::loadingModal(app_, {.group = view(), .frame = page_.body, .owner = visit()});
  app_.get<core::Vxnetwork>().networkRequest2(loads_.renew(),
                                              {.url = "/openspace/ranking_spaces.php",
                                               .fields = core::userFields(app_),
                                               .listener = [this](const core::ServerReply& reply) {
                                                 loading_.removeSelf();
                                                 draw(reply["spaces"]);
                                               }});
}

void RankingPage::draw(const Json& spaces) {
  list_.removeSelf();
  list_ = scrollView_.content().newGroup();
  scrollView_.scrollToStart();
  double y = 0;
  std::size_t rank = 0;
  for (const Json& space : spaces.items()) {
    const auto record = OpenSpaceRecord::read(space);
    if (!record) continue;
    const Rank* decorated = rank < std::size(kRanks) ? &kRanks[rank] : nullptr;
    ++rank;
    if (decorated) {
      const Rect bar{(W - kBar.width) / 2, y, kBar.width, kBar.height};
      list_.newRect(bar, decorated->color).setStroke(ui::rgbFunction(5), 1);
      list_.newImage(decorated->medal).at(Anchor::centerLeft, {bar.x + 8, bar.center().y});
      y += kBarRoom;
    }
    const RankedSpaceCell cell = createOpenCell::create(app_, list_, *record, !decorated);
    cell.group.setY(y);
    if (decorated) {
      cell.group.newImage(decorated->ribbon).at(Anchor::topLeft, {30, 0});
      cell.group.newCircle({70, 70}, kDiscRadius, decorated->color);
      const double size = ui::kIconSize * kOwnerScale;
      ui::newCircle(app_, {.group = cell.group,
                           .image_url = record->user_image,
                           .position = {70 - size / 2, 70 - size / 2},
                           .size = size});
    }
    y += kCellHeight + kGap;
  }
}

}  // namespace vx::openspace
