#include "contracts/shared_state.h"

namespace vx {

std::string_view placeName(Place place) {
  if (place == Place::openspace) return "openspace";
  return place == Place::closespace ? "closespace" : "timeline";
}

Place SharedState::place() const {
  if (nowPage == "tweet" || nowPage == "openspace" || nowPage == "allCommentList") {
    return Place::openspace;
  }
  return nowPage == "closeSpaceTweet" ? Place::closespace : Place::timeline;
}

SpaceId SharedState::sid() const {
  if (place() == Place::openspace) return openspace_id;
  return place() == Place::closespace ? closespace_id : SpaceId();
}

DisplayObject SharedState::replyFilter() const {
  if (place() == Place::openspace) return filter_openspace_reply;
  if (place() == Place::closespace) return filter_closespace_reply;
  return nowPage == "home" ? filter_mytimeline_reply : filter_userTimeline_reply;
}

DisplayObject SharedState::setVoiceFilter() const {
  if (nowPage == "tweet" || nowPage == "openspace") return filter_openspace_setVoice;
  if (place() == Place::closespace) return filter_closespace_setVoice;
  return nowPage == "home" ? filter_mytimeline_setVoice : filter_userTimeline_setVoice;
}

}  // namespace vx
