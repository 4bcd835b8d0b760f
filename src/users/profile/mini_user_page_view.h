// The card that slides up from the bottom when a user's icon or name is tapped.
#pragma once

#include "contracts/app.h"
#include "ui/sheet.h"

namespace vx::users {

class MiniUserPageView {
 public:
  explicit MiniUserPageView(App& app) : app_(app) {}

  // Shows the user from the cache and then afresh; closes the card if it shows that user already.
  void toggle(UserId uid);
  void close() const { card_.close(); }

 private:
  void fill(const ProfileRecord& profile);
  void addTexts(const ProfileRecord& profile) const;
  void addFollowButton(const ProfileRecord& profile);
  void openUserPage() const;

  App& app_;
  ui::Sheet card_;
  UserId uid_;
  Group content_;
};

}  // namespace vx::users
