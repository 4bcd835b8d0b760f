#include "openspace/list/space_cell.h"

#include <algorithm>

#include "contracts/styles.h"
#include "core/downloads.h"
#include "core/library.h"
#include "ui/palette.h"
#include "ui/screen_helpers.h"
#include "ui/userimage.h"

namespace vx::openspace {
namespace {

constexpr Rect kPanel{W - 18 - 505, 6, 505, 136};
constexpr double kIconSize = 92;
constexpr double kTitleSize = 28;
constexpr double kTwoLinesHeight = 84;
constexpr Rect kFirstFace{130, 90, 40, 40};
constexpr double kFaceStep = 45;
constexpr double kCountRoom = 55;
constexpr std::size_t kMostFaces = 9;
constexpr int kPlainStyle = 1;

}  // namespace

void addCellBase(App& app, const Group& cell, std::optional<int> type,
                 const std::string& index_bgi) {
  cell.newHitArea({0, 0, W, kCellHeight});
  app.get<contracts::Styles>().indexShow(cell, type.value_or(kPlainStyle), index_bgi).setX(11);
  cell.newRoundedRect(kPanel, 10, kWhite.withAlpha(200));
}

Group addCellIcon(App& app, const Group& cell, const std::string& url) {
  // Drawn at the usual size and scaled, so that badges which are added to it keep their places.
  return ui::newCircle(
             app,
             {.group = cell, .image_url = url, .position = {18, (kCellHeight - kIconSize) / 2}})
      .scaled(kIconSize / ui::kIconSize);
}

void addLoadedCellIcon(App& app, const Group& cell, const std::string& url,
                       std::function<void(const Group&)> onDrawn) {
  app.get<core::Downloads>().checkDownload(
      cell.lifetime(), url, [&app, cell, url, onDrawn](const core::Download& picture) {
        if (!picture.ok) return;
        const Group icon = addCellIcon(app, cell, url);
        if (onDrawn) onDrawn(icon);
      });
}

bool addCellTitle(App& app, const Group& cell, const std::string& title, double width, double x,
                  std::optional<Color> color) {
  TextOptions options{
      .text = core::textTruncate(app, title.empty() ? "??" : title, "...", 2 * width, kTitleSize),
      .size = kTitleSize,
      .color = color.value_or(ui::rgbFunction(15))};
  if (app.stage().measureText(options).width <= width) {
    cell.newText(options).at(Anchor::centerLeft, {x, 60});
    return false;
  }
  options.width = width;
  // Lines break between words, so two of them hold less than twice the width.
  for (double room = 2 * width;
       room > width && app.stage().measureText(options).height > kTwoLinesHeight;) {
    room -= kTitleSize;
    options.text = core::textTruncate(app, title, "...", room, kTitleSize);
  }
  cell.newText(options).at(Anchor::centerLeft, {x, 52});
  return true;
}

void addCellFaces(App& app, const Group& cell, const std::optional<CellCount>& count,
                  const std::vector<PresenceRecord>& users, bool waitsForPictures) {
  Point position = kFirstFace.at(Anchor::topLeft);
  if (count) {
    const Image background =
        cell.newImage(count->background).at(Anchor::centerLeft, kFirstFace.at(Anchor::centerLeft));
    ui::shrinkToWidth(background.width() - 8,
                      cell.newText({std::to_string(count->count), 22, kWhite, true})
                          .at(background.bounds().center()));
    position.x += kCountRoom;
  }
  for (std::size_t i = 0; i < std::min(users.size(), kMostFaces); ++i, position.x += kFaceStep) {
    const auto draw = [&app, cell, url = users[i].userimage_url, position] {
      ui::newCircle(app, {.group = cell,
                          .image_url = url,
                          .position = position,
                          .size = kFirstFace.width,
                          .notBackground = true})
          .setName("face");
    };
    if (!waitsForPictures) {
      draw();
      continue;
    }
    app.get<core::Downloads>().checkDownload(cell.lifetime(), users[i].userimage_url,
                                             [draw](const core::Download& picture) {
                                               if (picture.ok) draw();
                                             });
  }
}

}  // namespace vx::openspace
