#include "store/presents/item_list.h"

#include "contracts/postcells.h"
#include "core/downloads.h"
#include "core/library.h"
#include "core/scene_library.h"
#include "core/services.h"
#include "core/translations.h"
#include "core/vxanalysis.h"
#include "core/vxnetwork.h"
#include "ui/btn.h"
#include "ui/loading.h"
#include "ui/page_view.h"
#include "ui/screen_helpers.h"

namespace vx::store {
namespace {

constexpr double kTabHeight = 93;
constexpr double kTabHitHeight = 95;  // a little over the band
constexpr double kTabTop = ui::kTitleBarHeight;
// The list runs from the top of the screen, under the header and the tab band; its first row
// starts below them.
constexpr double kFirstRow = kTabTop + kTabHeight + 2;
constexpr double kListBottomGap = 100;
constexpr double kRowHeight = 140;
constexpr double kTextLeft = 186;
constexpr double kPictureLeft = 20;
constexpr double kPictureWidth = 135;
constexpr double kThirdLineWidth = 440;
constexpr double kTruncateWidth = 880;  // two lines at the size of the cut
constexpr double kScrollTime = 200;

struct SortTab {
  const char* sort;
  double width;
  const char* image;
  const char* pushed;
};

constexpr SortTab kTabs[] = {
    {"", 135, "Images/present/tabTopBtn.png", "Images/present/tabTopPushedBtn.png"},
    {"new", 121, "Images/present/tabNewBtn.png", "Images/present/tabNewPushedBtn.png"},
    {"stamp", 121, "Images/present/tabStampBtn.png", "Images/present/tabStampPushedBtn.png"},
    {"style", 121, "Images/present/tabStyleBtn.png", "Images/present/tabStylePushedBtn.png"},
    {"other", 140, "Images/present/tabOtherBtn.png", "Images/present/tabOtherPushedBtn.png"},
};

std::string oneLine(std::string text) {
  std::erase(text, '\n');
  std::erase(text, '\r');
  return text;
}

}  // namespace

ItemListView::ItemListView(App& app, const ItemKind& kind, const Group& parent, Rect frame)
    : app_(app), kind_(kind), list_(parent, {.frame = frame, .endPadding = 20}) {
  if (*kind.appEvent) app.get<core::Vxanalysis>().event({.name = kind.appEvent});
  rows_ = list_.content().newGroup();
}

void ItemListView::show(std::optional<std::string> sort) {
  const Lifetime request = request_.renew();
  const Group loading = ui::loadingModal(
      app_,
      {.group = list_.parent(), .frame = list_.bounds(), .passTouches = true, .owner = request});
  // Without a sort the field has no value, which the server tells from the empty text.
  app_.get<core::Vxnetwork>().networkRequest2(
      request, {.url = kind_.listUrl,
                .fields = {{"token", app_.userInfoData.token},
                           {"uid", app_.userInfoData.id},
                           {"language", app_.isLanguage},
                           {"sort", sort}},
                .listener =
                    [this, loading](const core::ServerReply& reply) {
                      loading.removeSelf();
                      remove();
                      // A refusal has no list, and is no empty one.
                      if (const auto rows = ItemRowRecord::readList(reply.json, kind_))
                        layOut(*rows);
                    },
                .gaveUp = [loading] { loading.removeSelf(); }});
}

void ItemListView::remove() {
  rows_.removeSelf();
  rows_ = list_.content().newGroup();
}

void ItemListView::layOut(const std::vector<ItemRowRecord>& rows) {
  if (rows.empty()) {
    // The text at the screen's mid-height, and the picture above it.
    const double middle = app_.H / 2;
    rows_.newImage("Images/present/noPresent.png").at(Anchor::bottomCenter, {W / 2, middle - 30});
    rows_.newText({.text = core::tr(app_, kind_.nothing), .size = 35, .color = ui::kSubTextColor})
        .at({W / 2, middle});
  }
  list_.scrollToStart(kScrollTime);
  for (std::size_t i = 0; i < rows.size(); ++i)
    addRow(rows[i], kFirstRow + kRowHeight * static_cast<double>(i));
}

void ItemListView::addRow(const ItemRowRecord& row, double y) {
  const Group cell = rows_.newGroup();
  cell.setY(y);
  ui::newRect(app_, {.group = cell,
                     .frame = {0, 0, W, kRowHeight},
                     .color = kWhite,
                     .pushedColor = ui::kPaleGreen,
                     .action = [&app = app_, &kind = kind_, type = row.type, id = row.id] {
                       openItemPage(app, kind, type, id);
                     }});
  cell.newRect({0, kRowHeight - 2, W, 2}, ui::kHairline);
  cell.newText({.text = row.comment, .size = 22, .color = ui::kTextColor, .bold = true})
      .at(Anchor::topLeft, {kTextLeft, 16});
  cell.newText(
          {.text = core::tr(app_, kind_.label), .size = 18, .color = ui::kDarkGreen, .bold = true})
      .at(Anchor::topLeft, {kTextLeft, 50});
  const std::string third = core::textTruncate(app_, oneLine(row.third), "...", kTruncateWidth, 16);
  cell.newText({.text = third,
                .size = 19,
                .color = ui::kSubTextColor,
                .width = kThirdLineWidth,
                .height = 43})
      .at(Anchor::topLeft, {kTextLeft, 76});
  // The picture follows the row; a row that is replaced takes its download's answer with it.
  app_.get<core::Downloads>().checkDownload(
      cell.lifetime(), row.image, [cell](const core::Download& file) {
        if (!file.ok) return;
        const Image picture = cell.newImage(file.name, file.dir);
        ui::vxscale({kPictureWidth, 0}, picture);
        picture.at(Anchor::centerLeft, {kPictureLeft, kRowHeight / 2});
      });
}

void ItemListPage::createScene(const Json& /*params*/) {
  const ui::PageView page = ui::newPageView(
      app_, {.group = view(), .title = core::tr(app_, kind_.title), .icon = kind_.icon});
  listHolder_ = page.content.newGroup();
  const Group band = page.content.newGroup();
  band.newRect({0, kTabTop, W, kTabHeight}, kWhite).swallowInput();
  band.newRect({0, kTabTop + kTabHeight, W, 2}, ui::kHairline);
  std::vector<ui::TabButton> buttons;
  double x = 0;
  for (const SortTab& tab : kTabs) {
    buttons.push_back({.frame = {x, kTabTop, tab.width, kTabHitHeight},
                       .first = buttons.empty(),
                       .image = tab.image,
                       .pushed = tab.pushed,
                       .action = [this, sort = std::string(tab.sort)] {
                         if (!list_) return;
                         list_->remove();
                         list_->show(sort);
                       }});
    x += tab.width;
  }
  tabs_ = ui::Tab(app_, {.group = band, .btns = std::move(buttons)});
  page.titleBarGroup.toFront();
}

void ItemListPage::willEnterScene(const Json& /*params*/) {
  app_.get<core::SceneLibrary>().enterPage(visit(), {kind_.listScene});
  app_.get<contracts::Postcells>().playStop();
  app_.G.nowPage = kind_.nowPage;
  app_.get<core::Analytics>().logEvent(kind_.nowPage, Json::object({{"type", kind_.name}}));
  // The list is loaded without a sort, which is what the first tab shows.
  tabs_.select(0);
  listHolder_.removeChildren();
  // The list ends 100 above the bottom of the screen.
  list_.emplace(app_, kind_, listHolder_, Rect(0, 0, W, app_.H - kListBottomGap));
  list_->show(std::nullopt);
}

void ItemListPage::exitScene() {
  app_.get<contracts::Postcells>().playStop();
  if (list_) list_->remove();
}

}  // namespace vx::store
