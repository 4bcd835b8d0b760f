#include "groupspace/list/ended_spaces.h"

#include <algorithm>

#include "contracts/sharing.h"
#include "core/library.h"
#include "core/scene_library.h"
#include "core/services.h"
#include "core/translations.h"
#include "core/vxnetwork.h"
#include "groupspace/wizard/edited_thread.h"
#include "openspace/list/ended_space_cell.h"
#include "platform/display/scroll_view.h"
#include "ui/btn.h"
#include "ui/empty_state.h"
#include "ui/loading.h"
#include "ui/menu.h"
#include "ui/response_popup.h"
#include "ui/vxpopup.h"

namespace vx::groupspace {
namespace {

using openspace::kEndedCellHeight;
using openspace::OpenSpaceRecord;

constexpr double kMenuTapWidth = 120;
constexpr double kSlideTime = 300;
constexpr double kCloseUpTime = 150;
constexpr double kReloadDelay = 500;

}  // namespace

void MySpaceManagePage::createScene(const Json& /*params*/) {
  page_ = ui::newPageView(app_, {.group = view(),
                                 .title = core::tr(app_, "MySpace"),
                                 .icon = "Images/leftMenu/myManageIcon.png"});
  scrollView_ = ScrollView(
      page_.content,
      {.frame = page_.body, .endPadding = 40, .listener = [this](const ScrollEvent& event) {
         if (event.phase == ScrollEvent::Phase::endLimit) nextPage();
       }});
  list_ = scrollView_.content().newGroup();
}

void MySpaceManagePage::enterScene(const Json& params) {
  target_ = params["target_uid"].id<UserId>();
  if (!target_) target_ = app_.userInfoData.id;
  app_.get<core::Analytics>().logEvent("mySpaceManegePage");
  sort_ = "date";
  fullLoad();
  app_.get<core::SceneLibrary>().enterPage(
      visit(), {kMySpaceManagePage, Json::object({{"target_uid", target_}})});
}

void MySpaceManagePage::destroyScene() {
  loads_.end();
  loading_.removeSelf();
}

core::Fields MySpaceManagePage::fields(core::Fields more) const {
  return core::sessionFields(app_, more);
}

void MySpaceManagePage::fullLoad() {
  page_number_ = 1;
  loading_.removeSelf();
  loading_ = ui::loadingModal(app_, {.group = view(), .frame = page_.body, .owner = visit()});
  app_.get<core::Vxnetwork>().networkRequest2(
      loads_.renew(), {.url = "/openspace/past_spaces.php",
                       .fields = fields({{"language", app_.isLanguage}, {"target_uid", target_}}),
                       .listener = [this](const core::ServerReply& reply) {
                         loading_.removeSelf();
                         list_.removeSelf();
                         list_ = scrollView_.content().newGroup();
                         rows_.clear();
                         scrollView_.scrollToStart();
                         if (reply["spaces"].size() == 0) return showEmpty();
                         append(reply["spaces"]);
                       }});
}

// Every bottom-limit event asks for the page after the last one asked for.
void MySpaceManagePage::nextPage() {
  loading_.removeSelf();
  loading_ = ui::loadingModal(app_, {.group = view(), .frame = page_.body, .owner = visit()});
  app_.get<core::Vxnetwork>().networkRequest2(
      loads_,
      {.url = "/openspace/past_spaces.php",
       .fields = fields({{"target_uid", target_}, {"sort", sort_}, {"page", ++page_number_}}),
       .listener = [this](const core::ServerReply& reply) {
         loading_.removeSelf();
         append(reply["spaces"]);
       }});
}

void MySpaceManagePage::showEmpty() const {
  const double middle = page_.body.center().y;
  list_.newImage("Images/myspace/createNothing.png").at({W / 2, middle - 160});
  list_.newText({core::tr(app_, "NoYourSpace"), 30, ui::kTextColor, true}).at({W / 2, middle});
  list_
      .newText({.text = core::tr(app_, "LetsEditNewSpaceAndEnjoyConversation"),
                .size = 24,
                .color = ui::kSubTextColor,
                .width = W - 120,
                .align = Align::center})
      .at(Anchor::topCenter, {W / 2, middle + 36});
  App& app = app_;
  ui::newButton(app, {.group = list_,
                      .str = core::tr(app, "EditNewSpace"),
                      .frame = Rect::around({W / 2, middle + 190}, {W - 160, 80}),
                      .action = [&app] {
                        app.G.editThread = "public";
                        createEditedThread(app);
                      }});
}

void MySpaceManagePage::append(const Json& spaces) {
  for (const Json& space : spaces.items()) {
    const auto record = OpenSpaceRecord::read(space);
    if (!record) continue;
    const openspace::EndedSpaceCell cell = openspace::createCtrlCell::create(app_, list_, *record);
    cell.group.setY(static_cast<double>(rows_.size()) * kEndedCellHeight);
    cell.group.newImage("Images/btn/menuBtn.png").at({W - kMenuTapWidth / 2, kEndedCellHeight / 2});
    cell.group.newHitArea({W - kMenuTapWidth, 0, kMenuTapWidth, kEndedCellHeight})
        .named("menuBtn")
        .onTap([this, record = *record] { openMenu(record); });
    rows_.push_back({cell.group, *record});
  }
}

void MySpaceManagePage::openMenu(const OpenSpaceRecord& record) {
  std::vector<ui::MenuItem> items{{.str = core::tr(app_, "SpaceShare"), .action = [this, record] {
                                     app_.get<contracts::Sharing>().createMenu(
                                         {.type = "openspace",
                                          .status = record.sid.value,
                                          .space_name = record.title,
                                          .space_url = record.link});
                                   }}};
  if (target_ == app_.userInfoData.id) {
    items.push_back({.str = core::tr(app_, "SpaceDelete"),
                     .fontColor = ui::kWarningColor,
                     .action = [this, sid = record.sid] { confirmDelete(sid); }});
  }
  ui::newMenu(app_, visit(), std::move(items));
}

void MySpaceManagePage::confirmDelete(SpaceId sid) {
  ui::showDialog(app_,
                 {.owner = visit(),
                  .message = core::tr(app_, "DoYouDeleteSpace"),
                  .buttons = {{.str = core::tr(app_, "Delete"),
                               .style = ui::ButtonStyle::danger,
                               .action = [this, sid] { deleteRow(sid); }},
                              {.str = core::tr(app_, "Cancel"), .style = ui::ButtonStyle::quiet}}});
}

// The row goes at once; the list is loaded again once the server has answered.
void MySpaceManagePage::deleteRow(SpaceId sid) {
  app_.get<core::Vxnetwork>().networkRequest2(
      visit(), {.url = "/openspace/destroy.php",
                .fields = fields({{"language", app_.isLanguage}, {"sid", sid}}),
                .listener = [this](const core::ServerReply& reply) {
                  if (!reply.succeeded()) ui::toast(app_, core::tr(app_, "Failed"));
                  app_.timers().performWithDelay(visit(), kReloadDelay, [this] { fullLoad(); });
                }});
  const auto row = std::ranges::find(rows_, sid, [](const Row& row) { return row.record.sid; });
  if (row == rows_.end()) return;
  std::vector<Group> below;
  for (auto next = row + 1; next != rows_.end(); ++next) below.push_back(next->group);
  const Group gone = row->group;
  rows_.erase(row);
  gone.transitionTo({.time = kSlideTime,
                     .x = W,
                     .delta = true,
                     .easing = Easing::inQuad,
                     .onComplete = [gone, below] {
                       gone.removeSelf();
                       for (const Group& group : below) {
                         group.transitionTo({.time = kCloseUpTime,
                                             .y = -kEndedCellHeight,
                                             .delta = true,
                                             .easing = Easing::outQuad});
                       }
                     }});
}

}  // namespace vx::groupspace
