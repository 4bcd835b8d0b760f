// What the latest successful match leaves for the timed room that follows it. The search fills
// `app.get<LastMatch>()`; the room reads it.
#pragma once

#include <optional>
#include <vector>

#include "contracts/profile_record.h"

namespace vx::openspace {

struct LastMatch {
  std::optional<ProfileRecord> matching_user_data;
  // The seconds left at which the room offers to follow the partner.
  std::vector<int> matching_event_time{600, 300, 180};
};

}  // namespace vx::openspace
