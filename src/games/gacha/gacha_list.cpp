#include "games/gacha/gacha_list.h"

#include "core/back_library.h"
#include "core/scene_library.h"
#include "core/services.h"
#include "core/translations.h"
#include "core/vxanalysis.h"
#include "games/gacha/gacha_cell.h"
#include "games/gacha/gacha_model.h"
#include "games/gacha/gacha_page.h"
#include "ui/loading.h"
#include "ui/palette.h"
#include "ui/response_popup.h"

namespace vx::games {
namespace {

constexpr double kListTop = 115;
constexpr double kCellGap = 10;
constexpr char kLoadingName[] = "gacha";

}  // namespace

void GachaList::willEnterScene(const Json& params) {
  page_ = view().newGroup();
  frame_.emplace(app_, page_, kListTop, [this] { dispatchEvent(GachaListBackTap{}); });
  addEventListener<GachaListBackTap>(
      visit(), [this](const GachaListBackTap&) { app_.get<core::BackLibrary>().action(); });
  ui::loadingModal(app_, {.group = page_, .name = kLoadingName, .owner = visit()});
  app_.get<GachaListModel>().addEventListener<GachaListEvent>(
      visit(), [this](const GachaListEvent& event) { show(event.data); });
  app_.get<GachaListModel>().first();
  app_.get<GachaCells>().addEventListener<GachaCellTap>(visit(), [this](const GachaCellTap& tap) {
    app_.get<core::SceneLibrary>().gotoScene(kGachaPage, Json::object({{"id", tap.id}}));
  });
  app_.runtime().addEventListener<UserInfoReloadEvent>(
      visit(), [this](const UserInfoReloadEvent&) { frame_->reloadMyPointView(app_); });
  app_.get<core::SceneLibrary>().enterPage(visit(), {kGachaList, params});
}

void GachaList::enterScene(const Json&) {
  app_.get<core::Vxanalysis>().session("in_open");
  app_.get<core::Analytics>().logEvent("gachaListPage");
  frame_->reloadMyPointView(app_);
}

void GachaList::exitScene() {
  app_.get<core::Vxanalysis>().session("leave_gachaList");
  page_.removeSelf();
  frame_.reset();
}

// A list that cannot be read says so, and the back button stays within reach.
void GachaList::show(const std::optional<std::vector<GachaRecord>>& list) {
  if (!page_) return;
  ui::removeLoadingModal(app_, kLoadingName);
  if (!list) {
    ui::toast(app_, core::tr(app_, "GachaLoadFailed"));
    return;
  }
  const Group content = frame_->scroll.content();
  content.removeChildren();
  double y = kCellGap;
  for (const GachaRecord& record : *list) {
    const Group cell = content.newGroup().at({kCellGap, y});
    newGachaCell(app_, cell, record);
    y += cell.height() + kCellGap;
  }
}

}  // namespace vx::games
