#include "store/ads/affiliate_view.h"

#include "core/downloads.h"
#include "core/library.h"
#include "core/links.h"
#include "core/translations.h"
#include "ui/btn.h"
#include "ui/screen_helpers.h"

namespace vx::store {
namespace {

constexpr Rect kCell{0, 0, W, 210};
constexpr Rect kPicture{0, 0, 180, 180};
constexpr Point kBuyButton{510, 148};  // clear of a two-line name and of the count

}  // namespace

Group newAffiliateView(App& app, const Group& parent, const AffiliateItem& item) {
  const Group cell = parent.newGroup();
  cell.newRect(kCell, kClear);
  app.get<core::Downloads>().checkDownload(
      cell.lifetime(), item.image_url, [cell](const core::Download& file) {
        ui::scaleToFit(kPicture.size(), cell.newImage(file.name, file.dir).at(kPicture.center()));
      });
  std::string name = item.name;
  std::erase(name, '\n');
  std::erase(name, '\r');
  cell.newText({.text = core::textTruncate(app, name, "...", 700, 31),
                .size = 33,
                .color = ui::kTextColor,
                .bold = true,
                .width = 370})
      .at(Anchor::centerLeft, {200, 68});
  const Text clicks =
      cell.newText({.text = std::to_string(item.click_num) + core::tr(app, "AffiliateClicks"),
                    .size = 28,
                    .color = ui::kSubTextColor});
  ui::shrinkToWidth(220, clicks.at(Anchor::topLeft, {220, 127}));

  const auto buy = [&app, id = item.id] {
    app.get<core::Links>().openURL(app.config.urlBase +
                                   "/affiliate/open.php?id=" + core::url_encode(id) +
                                   "&token=" + core::url_encode(app.userInfoData.token));
  };
  ui::newPushImage(
      app,
      {.group = cell, .image = "Images/affiliate/buyBtn.png", .focus = kBuyButton, .action = buy});
  return cell;
}

}  // namespace vx::store
