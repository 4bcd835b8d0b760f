// Page frames: the title bar, a whole page under one, and pages that slide over the screen.
#pragma once

#include <string>

#include "ui/palette.h"
#include "ui/sheet.h"

namespace vx::ui {

enum class BackStyle { chevron, cross, cancel, none };

struct PageOptions {
  Group group;
  std::string title;
  std::string icon;  // a picture before the title
  double titleSize = 34;
  double titleShift = 0;  // moves the centred title and its icon to the right
  BackStyle back = BackStyle::chevron;
  Action backAction;     // the back stack's by default
  std::string rightStr;  // a text button at the right of the bar
  Action rightAction;
  Color background = kBackground;
};

// The green bar, kTitleBarHeight high. A long title is cut.
class TitleBar : public Group {
 public:
  TitleBar() = default;
  TitleBar(App& app, const PageOptions& options);

  void setTitle(const std::string& title) const;

  Group rightButton;
  Group backButton;  // the chevron or the cross, when there is one

 private:
  App* app_ = nullptr;
  double titleShift_ = 0;
  Text title_;
  Image icon_;
  double room_ = 0;
  double titleSize_ = 34;
};

// A background that swallows input, the content, and the title bar on top of both.
struct PageView {
  Group group;
  Group content;  // in the screen's coordinates
  TitleBar titleBarGroup;
  Rect body;  // the screen below the bar
};

PageView newPageView(App& app, const PageOptions& options);

struct NextButtonOptions {
  Group bar;
  std::string str;
  double x = W - 80;        // of the button's centre
  double touchWidth = 160;  // of the bar's right end, which takes the tap
  Action action;
};

// The button at the right of a title bar that ends its page: Post, Done, Save, Crop.
Group newNextButton(App& app, NextButtonOptions options);

// Slides a web page in from the right. `shouldLoad` is asked before each address.
Sheet newWebPage(App& app, const std::string& title, const std::string& url,
                 std::function<bool(const std::string& url)> shouldLoad = {});

// The same, with its page frame, for a caller that changes the title bar.
struct WebPage {
  Sheet sheet;
  PageView page;
};
WebPage newWebPageView(App& app, const std::string& title, const std::string& url,
                       std::function<bool(const std::string& url)> shouldLoad = {},
                       double titleSize = PageOptions{}.titleSize);

}  // namespace vx::ui
