// The six buttons of a post card, and all that they do to its post.
#pragma once

#include "timeline/card/timeline_comment_view.h"

namespace vx::timeline {

// Lives in its group, whose origin is the row's top-left corner.
class CardButtons {
 public:
  static constexpr double kHeight = 56;

  CardButtons(App& app, Group group, PostPtr post, bool offersPostPage);

  // Shows the counts and marks that the record holds now.
  void refresh() const;
  // A button to the post's content tree, for a row that has room for it; the card itself leads
  // there through its menu. Hidden for a video.
  Group creaetTreeBtn() const;

 private:
  struct Button {
    Group group;
    Image icon;
    Text count;
  };

  // The icon's left edge lies `iconLeft` before `x`.
  Button addButton(double x, const std::vector<std::string>& pictures, Action action,
                   double iconLeft = 46) const;
  bool isOwn() const { return post_->user_id == app_.userInfoData.id; }
  void announce(CardEvent::Name name) const;

  void tapGood();
  void tapRevoice();
  void unrevoice();
  void share() const;
  void openMenu() const;
  void spam() const;
  void destroy() const;
  // Without an analytics name nothing is recorded.
  void gotoPage(const char* scene, const char* analysisName) const;

  App& app_;
  const Group group_;
  const PostPtr post_;
  const bool offersPostPage_;
  Button good_;
  Button revoice_;
  Button replies_;
};

}  // namespace vx::timeline
