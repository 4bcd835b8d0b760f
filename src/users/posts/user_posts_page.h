// The scenes that list all of a user's voices, which play as they scroll by, or all the pictures.
#pragma once

#include "users/posts/user_timeline_model.h"
#include "users/user_scene.h"

namespace vx::users {

class UserPostsPage : public UserScene {
 public:
  UserPostsPage(App& app, UserTimelineModel::Kind kind);

 private:
  bool showsVoices() const { return kind_ == UserTimelineModel::Kind::voices; }
  void layOut(const Json& params) override;
  void load() override;
  Json backParams() const override;
  void playWhileScrolling(timeline::CardList& list) const;
  void addReplyTools(UserTimelineModel& model) const;
  void showEmpty() const;

  const UserTimelineModel::Kind kind_;
  Json paramsData_;
};

struct UserTimelinePage : UserPostsPage {
  explicit UserTimelinePage(App& app) : UserPostsPage(app, UserTimelineModel::Kind::voices) {}
};

struct PictureTimelinePage : UserPostsPage {
  explicit PictureTimelinePage(App& app) : UserPostsPage(app, UserTimelineModel::Kind::pictures) {}
};

}  // namespace vx::users
