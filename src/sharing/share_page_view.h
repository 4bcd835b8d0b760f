// The share page: the server's banner, a prepared text, and buttons for Twitter and LINE. Its body
// alone, the text and the buttons, is also what the share sheet shows.
#pragma once

#include <optional>
#include <string>

#include "contracts/app.h"
#include "contracts/sharing.h"
#include "sharing/share_controls.h"

namespace vx::sharing {

struct SharePageOptions {
  std::string type = "Advertisement";  // of the text, the share and the banner
  std::optional<std::string> status;   // sent with the body's LINE share
  std::optional<Sns> sns;              // which buttons: none means Twitter and LINE
  Action shareEndAction;               // runs after a tweet from the page has been sent off
};

// Attach it to the group that holds what it builds.
class SharePageView {
 public:
  SharePageView(App& app, SharePageOptions options) : app_(app), options_(std::move(options)) {}

  // The banner, the text with its own editor, and the buttons, in `parent`.
  Group createPage(const Group& parent);
  // The text of `commentTmpText` and the buttons, which run `fakeboxAction` and `postedAction`.
  Group createShare(const Group& parent);

  // Move the LINE area down or up, at once.
  void showRecBtn() const;
  void hiddenRecBtn() const;
  // Up when neither Twitter nor Facebook is connected, and down otherwise.
  void checkConnect() const;
  void fakeTextReload(const std::string& text) const;
  // Tells the user, over the screen, what a share from here has brought.
  void insentiveUsers();

  std::string commentTmpText;
  Action fakeboxAction;
  Action postedAction;
  // Hears the banner's height when the page's editor opens.
  Hook<double> ended;
  bool posted = false;

 private:
  void showBanner(const Group& group, const std::string& layout);
  void addLineArea(const Group& parent, double y, bool forBody);
  void setText(const std::string& text);
  void edit();
  void share(bool line);

  App& app_;
  SharePageOptions options_;
  Group underArea_;
  Group underLineArea_;
  Group insentiveGroup_;
  std::optional<TextCard> card_;
  std::string text_;  // what the page shows and sends
};

}  // namespace vx::sharing
