// A row of tabs, of which one is selected.
#pragma once

#include <string>
#include <vector>

#include "contracts/app.h"
#include "ui/palette.h"

namespace vx::ui {

struct TabButton {
  Rect frame;  // the touch area; pictures and name are centred in it unless placed
  bool first = false;
  std::string image;
  std::string pushed;             // replaces `image` while selected
  std::optional<Point> position;  // of the pictures' top-left corner
  bool horizontal = false;        // turns the pictures by 180 degrees
  std::string name;
  std::optional<Point> namePos;  // of the name's centre
  double fontSize = 24;
  Color nameColorOn = kDarkGreen;
  Color nameColorOff = kSubTextColor;
  Color backgroundOn = kClear;
  Color backgroundOff = kClear;
  std::optional<Color> underline;  // a bar along the bottom while selected
  Action action;                   // runs at every tap, also on the selected tab
};

struct TabOptions {
  Group group;
  std::vector<TabButton> btns;
};

class Tab : public Group {
 public:
  Tab() = default;
  Tab(App& app, TabOptions options);

  // Tabs count from 0. Selecting from here runs no action.
  void select(int index) const;
  int selected() const;

 private:
  struct State;
  Ref<State> state_;
};

}  // namespace vx::ui
