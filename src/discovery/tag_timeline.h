// The posts that carry one tag, newest first, as post cards that page older posts in.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/vxnetwork.h"
#include "timeline/card/card_list.h"

namespace vx::discovery {

class TagTimeline {
 public:
  TagTimeline(App& app, const ScrollView& scrollView, timeline::CardListOptions options);

  void setTagTimeline(std::string tag) { tag_ = std::move(tag); }
  // `onFinish` is told whether a page was laid out, and whether it was empty.
  void firstTimeRequest(std::function<void(bool listed)> onFinish);
  // The page after the last one; a page that comes twice adds nothing.
  void getOlderSpaces();
  void moreRequest() { getOlderSpaces(); }
  void getNewestSpaces();

  enum class Mode { firsttime, more, newly };
  // Lays a page out: the first at the top, older ones below, newer ones above.
  void settingLists(const std::vector<PostPtr>& records, Mode mode);
  // Drops the card of a post.
  void deleteComment(PostId id) { list_.commentDelete(id); }

  timeline::CardList& list() { return list_; }

 private:
  void getSpaceLists(core::Fields fields, std::function<void(const core::ServerReply&)> listener);

  App& app_;
  timeline::CardList list_;
  std::string tag_;
  std::optional<std::int64_t> newestId_;
  std::int64_t lastId_ = 0;
  Scope scope_;
};

}  // namespace vx::discovery
