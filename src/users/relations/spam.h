// Reporting a user, a post or a space: a sheet with the reason, one for the text, and the outcome.
#pragma once

#include <string>

#include "contracts/app.h"
#include "ui/sheet.h"

namespace vx::users {

struct Report {
  std::string name;  // of the user or the space
  std::string type = "user";
  std::int64_t typeId = 0;
  UserId spamUid;
};

class Spam {
 public:
  explicit Spam(App& app) : app_(app) {}

  void popup(const Report& report);

 private:
  void addReason(const Group& group, const Report& report);
  void openTextSheet(const Report& report);
  void send(const Report& report, const std::string& message);
  void showStatus(std::string_view key);

  App& app_;
  ui::Sheet kinds_;
  ui::Sheet status_;
  Text statusText_;
};

}  // namespace vx::users
