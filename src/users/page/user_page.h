// The page of the user on top of `target_uid`: header, relation buttons, latest voices, pictures,
// and the rows that lead to the full lists.
#pragma once

#include "platform/display/scroll_view.h"
#include "users/user_scene.h"

namespace vx::users {

struct CachedProfile;
class UserTimelineModel;

class UserPage : public UserScene {
 public:
  explicit UserPage(App& app) : UserPage(app, false) {}

 protected:
  // The plain page shows the user that its params name, when they name one, and leaves the
  // voices on the post cards playing when it comes in.
  UserPage(App& app, bool plain)
      : UserScene(app, plain ? kPlainUserPage : kUserPage, true), plain_(plain) {}

 private:
  void layOut(const Json& params) override;
  void load() override;
  Json backParams() const override;
  bool stopsCardsOnEntry() const override { return !plain_; }
  void show(const CachedProfile& profile);
  void addRows(const std::vector<PostPtr>& pictures);
  void placeRows() const;

  ScrollView scrollView_;
  Shape cover_;
  Group rows_;
  Ref<UserTimelineModel> voices_;
  std::optional<Json> list_uid_;
  const bool plain_;
  // Of the plain page: the user of its last entry, whom an entry without params shows again, and
  // the user that this entry's params named, who goes back as `set_uid`.
  std::optional<UserId> shown_;
  std::optional<UserId> set_uid_;
};

struct PlainUserPage : UserPage {
  explicit PlainUserPage(App& app) : UserPage(app, true) {}
};

}  // namespace vx::users
