// The invitation page of the left menu, which spreads the user's invite code.
#pragma once

#include "contracts/app.h"
#include "sharing/invite_main_page_view.h"

namespace vx::sharing {

inline constexpr char kInvitePage[] = "leftMenu_lib.invitePage";

class InvitePage : public Scene {
 public:
  explicit InvitePage(App& app) : app_(app), body_(app) {}

  void createScene(const Json& params) override;
  void willEnterScene(const Json& params) override;
  void enterScene(const Json& params) override;
  void exitScene() override;
  void destroyScene() override;

 private:
  App& app_;
  InviteMainPageView body_;
};

}  // namespace vx::sharing
