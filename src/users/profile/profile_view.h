// The header of a profile, on the user page and in the left menu: background, avatar, name and
// counters, with the bio on a second page that a swipe brings in.
#pragma once

#include <array>

#include "contracts/app.h"
#include "users/profile/user_model.h"

namespace vx::users {

// The face editor, unless the face was changed too recently.
void editFace(App& app);

struct ProfileViewOptions {
  enum class Page { userProfile, myProfile };

  Page pageName = Page::userProfile;
  double maxWidth = W;
  double maxHeight = 550;
  double barHeight = 0;    // the y of the header's top edge in its parent
  double spaceHeight = 0;  // moves everything but the background down
  bool maskFlag = false;   // clips the pages to the header by a mask picture as well
  Action onLeave;          // runs before a counter opens its list
};

class ProfileView {
 public:
  // Draws the header in a new group of `parent`, in which it lives.
  // A profile without a bio at all says so on the second page.
  static Ref<ProfileView> create(App& app, const Group& parent, const CachedProfile& profile,
                                 const ProfileViewOptions& options = {});
  ProfileView(App& app, const Group& group, const CachedProfile& profile,
              const ProfileViewOptions& options);

  Group group() const { return group_; }
  // Rewrites the name, the bio and the three counts.
  void changeInfo(const CachedProfile& profile);

 private:
  void addBackground(const std::string& url) const;
  void addAvatar(const std::vector<SubIcon>& subIcons);
  void addBadge(const std::string& url, int retries);
  void addSecondPage();
  void addCounters();
  void drawNames(const ProfileRecord& profile) const;
  void openMenu() const;
  void swipe(const TouchEvent& touch);
  void turnTo(int page);

  App& app_;
  const ProfileViewOptions options_;
  const UserId uid_;
  const bool hasBadge_;
  Group group_;
  Shape dim_;
  Group pager_;
  Group badge_;
  Group names_;
  Group bio_;
  std::array<Shape, 2> dots_;
  std::array<Text, 3> counts_;
  int page_ = 0;
};

// The session record in the form that the header takes.
CachedProfile ownProfile(const App& app);

}  // namespace vx::users
