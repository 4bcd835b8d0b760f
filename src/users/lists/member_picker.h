// The list in which the members of a group are ticked.
#pragma once

#include "contracts/app.h"
#include "contracts/member_picker.h"

namespace vx::users {

class MemberPicker : public contracts::MemberPicker {
 public:
  explicit MemberPicker(App& app) : app_(app) {}

  Ref<MemberList> request(MemberPickerOptions options) override;

 private:
  App& app_;
};

}  // namespace vx::users
