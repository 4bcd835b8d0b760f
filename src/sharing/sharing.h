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
  std::optional<std::string> defaultComment(const std::string& type) override {
    const auto& texts = app_.get<ShareModel>().default_comment;
    if (!texts) return std::nullopt;
    const auto found = texts->find(type);
    return found == texts->end() ? std::nullopt : std::optional(found->second);
  }
  bool connectCheck(Sns sns) override { return app_.get<ShareModel>().connectCheck(sns); }
  void connect(Lifetime owner, Sns sns, Action endAction) override {
    app_.get<ShareModel>().connect(std::move(owner), sns, std::move(endAction));
  }
  void unconnect(Lifetime owner, Sns sns, Action endAction) override {
    app_.get<ShareModel>().unconnect(std::move(owner), sns, std::move(endAction));
  }
  void userLinkSheet(UserId target_uid) override { app_.get<LinkCopy>().open(target_uid); }
  void getSharePageData(const std::string& page) override;
  void followOfficialAccount(Lifetime owner) override;

 private:
  App& app_;
};

}  // namespace vx::sharing
