// The tag picker and the portal, as earlier folders reach them.
#pragma once

#include "contracts/app.h"
#include "contracts/discovery.h"

namespace vx::discovery {

class PortalView;

class Discovery : public contracts::Discovery {
 public:
  explicit Discovery(App& app);

  Group newTagSection(TagSectionOptions options) override;
  void createPortal(const Group& page) override;
  void scrollPortalToTop() override;
  void openTagTimeline(const std::string& tag) override;
  Group newPostTags(const Group& group, Point position,
                    const std::vector<std::string>& tags) override;
  Group newPostTags(const Group& group, Point position, const std::vector<std::string>& tags,
                    const Json& post) override;
  Group newPastSpaceList(const Group& parent, UserId target) override;

 private:
  App& app_;
  Ref<PortalView> portal_;
};

}  // namespace vx::discovery
