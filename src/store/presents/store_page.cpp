#include "store/presents/store_page.h"

#include <cmath>

#include "core/translations.h"
#include "ui/btn.h"
#include "ui/palette.h"

namespace vx::store {
namespace {

constexpr Rect kPurchasedButton{100, 380, W - 200, 84};
constexpr double kStampsTop = 500;

}  // namespace

StorePage::StorePage(App& app)
    : ItemPage(app, {.scene = kStorePage,
                     .title = "purchaseBtn",
                     // Notices go on while a product's sample is heard.
                     .holdsNotices = false,
                     .bodyTop = ui::kTitleBarHeight,
                     .bodyInset = 0}) {}

void StorePage::createScene(const Json& /*params*/) { build(); }

void StorePage::loadProduct() {
  const bool stamps = app_.G.DownloadType == "stamp";
  requestItem("C0304", "/store/show.php",
              [this, stamps](const core::ServerReply& reply, const Group& content) {
                const Json product = reply["product"];
                if (!product.isObject()) return;  // a refusal: the page stays empty
                const ItemSample sample = ItemSample::read(product);
                keepSample(sample);
                addPictureAndName(content, sample);
                content
                    .newText({.text = product["detail"].textOr(),
                              .size = 24,
                              .color = ui::kTextColor,
                              .width = 280,
                              .height = 120})
                    .at(Anchor::topLeft, {290, 160});
                content
                    .newText({.text = product["price"].textOr(),
                              .size = 40,
                              .color = ui::kDarkGreen,
                              .bold = true,
                              .width = 300,
                              .height = 50})
                    .at(Anchor::topLeft, {290, 285});
                if (std::floor(reply["is_downloaded"].numberOr()) == 1) {
                  ui::newRect(app_, {.group = content,
                                     .str = core::tr(app_, "purchasedBtn"),
                                     .frame = kPurchasedButton,
                                     .rounded = kPurchasedButton.height / 2,
                                     .color = ui::kBlue,
                                     .pushedColor = ui::kBlue,
                                     .fontSize = 30,
                                     .fontColor = kWhite});
                }
                if (stamps) addStamps(content, reply["sub"], kStampsTop);
              });
}

}  // namespace vx::store
