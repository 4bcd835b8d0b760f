// Fetches the portal, a page that the server lays out.
#pragma once

#include <optional>
#include <string>

#include "contracts/app.h"

namespace vx::discovery {

struct PortalEvent {
  static constexpr auto name = "portal_model-getInfo";
  enum class Phase { began, ended };
  Phase phase;
  // At the end: the JSON text of the layout, or nothing after a failure.
  std::optional<std::string> data;
};

class PortalModel : public Vxobject<PortalEvent> {
 public:
  explicit PortalModel(App& app) : app_(app) {}

  void getInfo();

 private:
  App& app_;
};

}  // namespace vx::discovery
