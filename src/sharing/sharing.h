// What earlier folders reach of sharing.
#pragma once

#include "contracts/sharing.h"
#include "sharing/comment_share.h"
#include "sharing/first_comment_popup.h"
#include "sharing/link_copy.h"
#include "sharing/share_model.h"

namespace vx::sharing {

class Sharing : public contracts::Sharing {
 public:
  explicit Sharing(App& app) : app_(app) {}

  void createMenu(const ShareOptions& options) override {
    app_.get<ShareModel>().createMenu(options);
  }
  void createPopup(Lifetime owner, const ShareOptions& options) override {
    app_.get<CommentShare>().createPopup(std::move(owner), options);
  }
  void firstCommentPopup() override { app_.get<FirstCommentPopup>().open(); }
  void userLinkSheet(UserId target_uid) override { app_.get<LinkCopy>().open(target_uid); }

 private:
  App& app_;
};

}  // namespace vx::sharing
