// One gacha as a row of the list, and as the title of its detail page.
#pragma once

#include "games/gacha/gacha_record.h"

namespace vx::games {

struct GachaCellTap {
  static constexpr std::string_view name = "gachaListCell_view-tapCell";
  std::int64_t id = 0;
};

// Cells announce their taps here.
class GachaCells : public EventDispatcher {
 public:
  explicit GachaCells(App&) {}
};

// Draws the cell in `group`, its top-left corner at the origin. Taps reach GachaCells when
// `tappable`.
void newGachaCell(App& app, const Group& group, const GachaRecord& record, bool tappable = true);

// Puts the picture of a web address or of the app into `slot`, and `then` places it; nothing
// for a name that is neither, or a download that fails.
void showGachaPicture(App& app, const Group& slot, const std::string& name,
                      std::function<void(const Image&)> then);

}  // namespace vx::games
