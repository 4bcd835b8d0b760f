// The older invite view, a page body: the server's banner, a header each for Facebook and Twitter
// that opens the network's friends, their rows, and the button that invites the chosen ones.
#pragma once

#include <vector>

#include "contracts/app.h"
#include "contracts/sharing.h"
#include "core/vxnetwork.h"

namespace vx::sharing {

class InvitePageView {
 public:
  explicit InvitePageView(App& app) : app_(app) {}

  void reset();
  Group createPage(const Group& parent);
  void inviteUsers();
  void countNum(Sns sns) const;
  void allCheck(bool on, Sns sns);
  void settingCheckBtn(Sns sns);
  void setPostArea(bool reveal = false);

  bool posted = false;
  int twCheckNum = 0;
  int fbCheckNum = 0;
  bool showPostArea = false;

 private:
  struct Header {
    Group inviteBtn;
    Image checkOnBtn;
    Image checkOffBtn;
    Text num;
    Image numBg;
    std::vector<std::function<void(bool)>> switches;
  };

  Header& header(Sns sns) { return sns == Sns::twitter ? tw_ : fb_; }
  void addHeader(Sns sns, double y);
  void openList(Sns sns);
  void showFriends(Sns sns);
  void answered(const core::ServerReply* reply);

  App& app_;
  Group insentiveGroup_;
  Group postBtnArea_;
  Group underArea_;
  Group usersArea_;
  double usersCellY_ = 0;
  Header tw_;
  Header fb_;
  bool sending_ = false;
};

}  // namespace vx::sharing
