// Fetches the portal, a page that the server lays out.
#pragma once

#include <optional>
#include <string>

#include "contracts/app.h"

namespace vx::discovery {

struct PortalEvent {
  static constexpr auto name = "portal_model-getInfo";
  enum class Phase { began, ended };
  enum class Result { none, success, failure };
  Phase phase;
  // Set at the end: failure for a reply that is no list of elements, or none at all.
  Result result = Result::none;
  // The page, on success.
  std::optional<Json> data;
};

class PortalModel : public Vxobject<PortalEvent> {
 public:
  explicit PortalModel(App& app) : app_(app) {}

  void getInfo();

  // The last page that came; a failed reply leaves it as it was.
  Json data;

 private:
  App& app_;
};

}  // namespace vx::discovery
