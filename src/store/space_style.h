// The older way to draw a space's background from its style number, which keeps the styles it
// has asked for in memory for the rest of the run.
#pragma once

#include <map>

#include "contracts/app.h"
#include "store/style.h"

namespace vx::store {

class SpaceStyle {
 public:
  explicit SpaceStyle(App& app);

  // The room's background, asked for once for each style.
  Group showBgi(const Group& parent, int type);
  // The list cell's background, asked for every time; it fades in.
  Group showIndexBgi(const Group& parent, int type);

  struct Entry {
    std::string bgi;
    std::string bgm;
    std::string index_bgi;
  };
  std::map<int, Entry> data;

 private:
  // Asks for the style, and draws the room's picture or, faded in, the cell's.
  void ask(const Group& group, int type, bool cell);
  void draw(const Group& group, const std::string& url, bool fade) const;

  App& app_;
};

}  // namespace vx::store
