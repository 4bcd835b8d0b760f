// What the player of a space's posts shows of the space.
#pragma once

#include "openspace/open_space_record.h"
#include "playback/auto_player.h"

namespace vx::openspace {

inline playback::SpaceSummary summaryOf(const OpenSpaceRecord& record) {
  return {.title = record.title,
          .detail = record.detail,
          .link = record.link,
          .comment_count = record.comment_count,
          .user_id = record.user_id,
          .user_name = record.user_name,
          .user_alias = record.user_alias,
          .user_image = record.user_image,
          .following = record.following};
}

}  // namespace vx::openspace
