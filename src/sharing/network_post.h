// A share that one network's own module sends: without a toast, and whatever the reply says.
#pragma once

#include <optional>
#include <string>

namespace vx::sharing {

// What is not given is not sent.
struct NetworkPost {
  // The server's own types, which are not those of the templates: "openspace", "openspaceComment",
  // "timelineComment", "register", "popup" or "present".
  std::string type;
  std::optional<std::string> status;
  std::optional<std::string> sub_status;
  std::optional<std::string> msg;
};

}  // namespace vx::sharing
