// The three scenes of the space wizard that the server's own screens open by name.
#pragma once

#include "groupspace/creation/createspace_view.h"

namespace vx::groupspace {

inline constexpr auto kCreateOpenSpacePage = "lib.createOpenSpacePage";
inline constexpr auto kCreateCloseSpacePage = "lib.createCloseSpacePage";
inline constexpr auto kEditCloseSpacePage = "lib.editCloseSpacePage";

// Each visit shows a page of its own, whose closing leaves the scene. The edit page edits the
// group last entered.
class CreateSpacePage : public Scene {
 public:
  CreateSpacePage(App& app, CreateMode mode) : app_(app), mode_(mode) {}

  void createScene(const Json& params) override;
  void enterScene(const Json& params) override;
  void didExitScene() override { holder_.removeSelf(); }

 private:
  App& app_;
  const CreateMode mode_;
  Group holder_;
};

// Their scenes, and the deep links of the same names.
void addCreateSpacePages(App& app);

}  // namespace vx::groupspace
