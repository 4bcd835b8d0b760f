// The first-run scene: a welcome, then a name and interests for a new user, or a login.
#pragma once

#include "account/form.h"
#include "ui/page_view.h"

namespace vx::account {

class FirstEdit : public Scene {
 public:
  explicit FirstEdit(App& app) : app_(app) {}

  void createScene(const Json& params) override;
  void willEnterScene(const Json& params) override;

 private:
  Ref<Form> openForm(std::string_view titleKey);
  void askName();
  void askLogin();
  void askInterests(const Json& profile);
  // Accounts to follow, all chosen at first; then home.
  void askPopular();
  // Keeps the session that a reply brings, or shows why there is none.
  bool accept(const core::ServerReply& reply, const Form& form) const;

  App& app_;
  ui::Sheet formPage_;
  bool askedPopular_ = false;
};

}  // namespace vx::account
