#include "groupspace/list/os_select_spaces.h"

#include <algorithm>

#include "core/services.h"
#include "core/translations.h"
#include "core/vxnetwork.h"
#include "groupspace/list/create_close_cell.h"
#include "groupspace/wizard/edited_thread.h"
#include "openspace/list/space_cell.h"
#include "platform/display/scroll_view.h"
#include "recording/post_comment.h"
#include "ui/btn.h"
#include "ui/empty_state.h"
#include "ui/loading.h"
#include "ui/response_popup.h"

namespace vx::groupspace {
namespace {

constexpr double kSlideTime = 250;
constexpr Color kDimmer = Color::grey(0, 178);  // alpha 0.7
constexpr double kRowStep = 160;
constexpr double kListMargin = 10;
constexpr double kEmptyTop = SH + 150;
constexpr double kCloseDelay = 300;  // after the wizard has begun to open
constexpr Color kExplanationColor{199, 196, 191};
constexpr Color kButtonEdge{145, 208, 95};
constexpr Color kButtonPushed{ui::kGreen.r + 10, ui::kGreen.g + 10, ui::kGreen.b + 10};

std::vector<GroupSpaceRecord> readGroups(const Json& reply) {
  std::vector<GroupSpaceRecord> groups;
  for (const Json& space : reply["spaces"].items()) {
    if (auto group = GroupSpaceRecord::read(space); group && group->sid) {
      groups.push_back(std::move(*group));
    }
  }
  return groups;
}

}  // namespace

OsSelectSpaces::OsSelectSpaces(App& app, const ui::Sheet& sheet)
    : app_(app),
      sheet_(sheet),
      page_(ui::newPageView(app, {.group = sheet.group(),
                                  .title = core::tr(app, "GroupList"),
                                  .titleSize = 36,
                                  .background = kWhite})) {
  app.get<core::Analytics>().logEvent("openspaceShareGroupList");
  loading_ = ui::loadingModal(app, {.group = page_.content, .frame = page_.body});
}

void OsSelectSpaces::open() {
  app_.get<core::Vxnetwork>().networkRequest2(
      sheet_.lifetime(),
      {.url = "/closespace/joined_spaces.php",
       .fields = core::userFields(app_),
       // A list that never came says nothing of the user's groups: the loading box stays.
       .listener = [this](const core::ServerReply& reply) {
         listArrived(readGroups(reply.json));
       }});
}

void OsSelectSpaces::listArrived(const std::vector<GroupSpaceRecord>& groups) {
  loading_.removeSelf();
  if (groups.empty()) return showEmpty();
  const ScrollView list(page_.content, {.frame = page_.body, .startPadding = kListMargin});
  double y = 0;
  for (const GroupSpaceRecord& group : groups) {
    addRow(list.content(), group, y);
    y += kRowStep;
  }
}

// The cell itself would enter the group: a touch area over it posts instead.
void OsSelectSpaces::addRow(const Group& list, const GroupSpaceRecord& group, double y) const {
  const Group cell = list.newGroup().at({0, y});
  cell.attach<CreateCloseCell>(app_, cell, group);
  const bool first = y == 0;
  list.newHitArea({0, y - (first ? 15 : 5), W, first ? 180.0 : 160.0})
      .named("group " + group.sid.text())
      .onTap([this, sid = group.sid] { post(sid); });
}

void OsSelectSpaces::showEmpty() {
  showNoGroups(app_, page_.content, [this] {
    app_.G.editThread = kNewGroup;
    createEditedThread(app_);
    // The sheet's own back entry goes with it; the wizard's stay.
    app_.timers().performWithDelay(sheet_.lifetime(), kCloseDelay, [this] { close(); });
  });
}

void showNoGroups(App& app, const Group& parent, Action onNewGroup) {
  const Group empty = parent.newGroup();
  const double pictureBottom = empty.newImage("Images/image/noPrivateIcon.png")
                                   .scaled(0.9)
                                   .at(Anchor::topCenter, {W / 2, kEmptyTop})
                                   .bounds()
                                   .bottom();
  const double titleBottom = empty.newText({core::tr(app, "NoGroups"), 40, ui::kGreen, true})
                                 .at(Anchor::topCenter, {W / 2, pictureBottom + 30})
                                 .bounds()
                                 .bottom();
  const double left = app.isLanguage == "ja" ? 40 : 90;
  // The box is the screen's width less 40 where that stays on the screen; further in, it ends at
  // the screen's right edge, so that no line is cut there.
  const double width = std::min(W - 40, W - left);
  const double explanationBottom =
      empty
          .newText({.text = core::tr(app, "GroupIsSpaceWhichOnlySelectedAccountCanGo"),
                    .size = 35,
                    .color = kExplanationColor,
                    .width = width,
                    .align = Align::center})
          .at(Anchor::topLeft, {left, titleBottom + 20})
          .bounds()
          .bottom();
  // A longer explanation, as in English, pushes the button down rather than touching it.
  const double buttonTop = std::max(titleBottom + 160, explanationBottom + 40);
  ui::newRect(app, {.group = empty,
                    .str = core::tr(app, "NewGroup_2"),
                    .frame = {40, buttonTop, W - 80, 85},
                    .rounded = 10,
                    .color = ui::kGreen,
                    .pushedColor = kButtonPushed,
                    .edgeColor = kButtonEdge,
                    .fontSize = 40,
                    .fontColor = kWhite,
                    .action = std::move(onNewGroup)});
}

void OsSelectSpaces::post(SpaceId group) const {
  app_.get<recording::PostComment>().post({.type = recording::PostKind::spaceLink,
                                           .place = Place::closespace,
                                           .sid = group,
                                           .status = app_.G.openspace_id.text()});
  ui::toast(app_, ui::Toast::postedToGroup);
}

void GroupPicker::selectSpaces(Lifetime owner) {
  sheet_.remove();
  sheet_ = ui::Sheet(app_, {.owner = std::move(owner),
                            .motion = ui::Motion::fromRight,
                            .time = kSlideTime,
                            .filter = kDimmer,
                            .closeOnBanner = true});
  const auto picker = sheet_.group().attach<OsSelectSpaces>(app_, sheet_);
  app_.timers().performWithDelay(sheet_.lifetime(), kSlideTime, [picker] { picker->open(); });
}

}  // namespace vx::groupspace
