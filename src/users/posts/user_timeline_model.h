// One user's voices or pictures, as post cards in a scroll view, a page at a time.
#pragma once

#include <optional>

#include "core/vxnetwork.h"
#include "timeline/card/card_list.h"

namespace vx::users {

// Sent app-wide after every answer to a first page, be it an empty one.
struct FirstTimeRequestFinishEvent {
  static constexpr auto name = "userTimelineModel-firstTimeRequest-finish";
  UserId uid;
};

class UserTimelineModel {
 public:
  enum class Kind { voices, pictures };

  struct Options {
    UserId uid;
    Kind kind = Kind::voices;
    timeline::CardListOptions list;
  };

  UserTimelineModel(App& app, const ScrollView& scrollView, Options options);

  // `onFinish` is told whether the server has answered with a list, be it an empty one.
  void firstTimeRequest(std::optional<int> count, std::function<void(bool listed)> onFinish);
  // Does nothing before the first page, after the last, and while a page is on its way.
  void moreRequest();

  timeline::CardList& list() { return list_; }

 private:
  void getSpaceLists(core::Fields fields, const std::function<void(bool)>& onFinish);
  void settingLists(const core::ServerReply& reply, bool isFirst);

  App& app_;
  const Options options_;
  timeline::CardList list_;
  std::optional<std::int64_t> olderKey_;
  bool waiting_ = false;
  Scope scope_;
};

}  // namespace vx::users
