// The card that slides up from the bottom when a user's icon or name is tapped.
#pragma once

#include "contracts/app.h"
#include "ui/sheet.h"

namespace vx::users {

class UserModel;

// Where the card's text block stands, by the height of the bio laid out in its box.
double miniCardTextY(double bioHeight);

class MiniUserPageView {
 public:
  explicit MiniUserPageView(App& app) : app_(app) {}

  // Shows the user from `cache` and then afresh; closes the card if it shows that user already.
  void toggle(UserId uid, UserModel& cache);
  void close() const { card_.close(); }

 private:
  void fill(const ProfileRecord& profile);
  void addTexts(const ProfileRecord& profile) const;
  void addBadge(const ProfileRecord& profile, const Group& names, const Text& name,
                const Text& bio) const;
  void addFollowButton(const ProfileRecord& profile);
  void openUserPage() const;

  App& app_;
  ui::Sheet card_;
  UserId uid_;
  Group content_;
};

}  // namespace vx::users
