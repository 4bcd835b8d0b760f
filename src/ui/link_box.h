// A web address in a grey box. A tap puts it into a native field, where it can be selected and
// copied; the next touch anywhere takes the field away again.
#pragma once

#include <string>

#include "contracts/app.h"

namespace vx::ui {

struct LinkBoxOptions {
  Group group;       // holds the box, usually a scroll view's content
  Group fieldLayer;  // in the screen's coordinates, above the scroll view
  Rect frame;        // in `group`'s coordinates
  std::string link;
  double fontSize = 24;
  double topLimit = 0;  // a box that lies higher on the screen, under a title bar, ignores taps
};

// Lives in the box's own group: see DisplayObject::attach.
class LinkBox {
 public:
  LinkBox(App& app, const Group& box, LinkBoxOptions options);

 private:
  void openField();

  LinkBoxOptions options_;
  double screenHeight_;
  Shape background_;
  Text text_;
  Group field_;
};

Ref<LinkBox> newLinkBox(App& app, LinkBoxOptions options);

}  // namespace vx::ui
