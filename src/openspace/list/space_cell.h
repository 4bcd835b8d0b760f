// The parts that the list rows of open spaces and of groups share.
#pragma once

#include "contracts/app.h"
#include "openspace/open_space_record.h"

namespace vx::openspace {

inline constexpr double kCellHeight = 148;
inline constexpr double kCellStep = 156;
inline constexpr double kCellEnterTime = 210;
inline constexpr double kCellTitleX = 138;

// The touch area, the space's theme picture, and the pale panel that the texts stand on.
void addCellBase(App& app, const Group& cell, std::optional<int> type,
                 const std::string& index_bgi);

// The round picture at the left.
Group addCellIcon(App& app, const Group& cell, const std::string& url);
// The same, drawn only once the picture is downloaded; `onDrawn` then gets it to add badges to.
void addLoadedCellIcon(App& app, const Group& cell, const std::string& url,
                       std::function<void(const Group&)> onDrawn = {});

// On one line if it fits `width`, otherwise on two, in the lists' title colour unless `color` is
// given. Answers whether it took two.
bool addCellTitle(App& app, const Group& cell, const std::string& title, double width,
                  double x = kCellTitleX, std::optional<Color> color = std::nullopt);

struct CellCount {
  int count = 0;
  std::string background;
};

// The lower row: a count, if there is one, then the first nine faces, each drawn at once or, with
// `waitsForPictures`, once it is downloaded.
void addCellFaces(App& app, const Group& cell, const std::optional<CellCount>& count,
                  const std::vector<PresenceRecord>& users, bool waitsForPictures = false);

}  // namespace vx::openspace
