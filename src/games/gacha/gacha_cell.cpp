#include "games/gacha/gacha_cell.h"

#include "core/downloads.h"

namespace vx::games {
namespace {

constexpr double kPictureX = 100;
constexpr double kPriceX = 318;

}  // namespace

void showGachaPicture(App& app, const Group& slot, const std::string& name,
                      std::function<void(const Image&)> then) {
  if (!isShowablePicture(name)) return;
  if (!name.starts_with("http")) {
    // A name that is no picture of ours, such as a number, shows nothing.
    if (app.stage().hasPicture(name)) then(slot.newImage(name));
    return;
  }
  app.get<core::Downloads>().checkDownload(
      slot.lifetime(), name, [slot, then = std::move(then)](const core::Download& file) {
        if (!file.ok) return;
        if (const Image image = slot.newImage(file.name, file.dir)) then(image);
      });
}

void newGachaCell(App& app, const Group& group, const GachaRecord& record, bool tappable) {
  const Image background = group.newImage("Images/gacha/list_bg.png").at(Anchor::topLeft, {0, 0});
  if (tappable) {
    background.onTap(
        [&app, id = record.id] { app.get<GachaCells>().dispatchEvent(GachaCellTap{id}); });
  }
  group
      .newText({.text = record.name,
                .size = record.name_font_size,
                .color = record.name_color,
                .bold = true})
      .at(Anchor::topLeft, record.namePosition);
  group
      .newText({.text = record.point,
                .size = record.point_font_size,
                .color = record.point_color,
                .bold = true})
      .at(Anchor::topCenter, {kPriceX, record.point_y});
  const Group picture = group.newGroup();
  const double middle = background.height() / 2;
  showGachaPicture(app, picture, record.index_image, [middle](const Image& image) {
    image.at(Anchor::center, {kPictureX, middle});
  });
}

}  // namespace vx::games
