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
  explicit UserPage(App& app) : UserScene(app, kUserPage, true) {}

 private:
  void layOut(const Json& params) override;
  void load() override;
  Json backParams() const override;
  void show(const CachedProfile& profile);
  void addRows(const std::vector<PostPtr>& pictures);
  void placeRows() const;

  ScrollView scrollView_;
  Shape cover_;
  Group rows_;
  Ref<UserTimelineModel> voices_;
  std::optional<Json> list_uid_;
};

}  // namespace vx::users
