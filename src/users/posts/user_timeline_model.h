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
  // Goes on from the start (`since_id` 0) until the first page names its end. Does nothing after
  // the last page, and while an older page is on its way.
  void moreRequest();
  // Posts newer than the first page, put above the list; the newest voice among them plays.
  // Does nothing before the first page has named its newest post.
  void getNewestSpaces();

  // Sends `fields` to the voice timeline's path, whatever the list's kind, and hands over the
  // answer; the list itself is left as it is.
  void getPicLists(std::function<void(const core::ServerReply&)> listener, core::Fields fields);

  // The button that stops the run of voices, hanging from the middle of its top edge. It shows
  // while a voice of the run plays, and the run goes on from a voice that ends to the next
  // newer one.
  Group setStopBtn(const Group& parent);
  // What the list shows when it holds nothing, drawn into `group`: the voices scenes' empty
  // state, with a narrower message, and a way to the timeline that leaves the history as it is.
  void notFoundVoice(const Group& group) const;

  // Hosts may set them; the list itself never runs them.
  Hook<> replyBtn;
  Hook<> blockBtn;

  timeline::CardList& list() { return list_; }
  const timeline::CardList& list() const { return list_; }

 private:
  enum class Mode { firsttime, more, newly };

  void getSpaceLists(core::Fields fields, Mode mode, const std::function<void(bool)>& onFinish,
                     std::optional<int> count = {});
  void settingLists(const core::ServerReply& reply, Mode mode, std::optional<int> count);
  void takeOlderKey(const core::ServerReply& reply, const std::vector<PostPtr>& posts, Mode mode);
  void settingNewest(const std::vector<PostPtr>& posts);
  void takeCardHooks();
  void playNext();
  void setCurrentPlay(PostId id);

  App& app_;
  const Options options_;
  const ScrollView scrollView_;
  timeline::CardList list_;
  std::optional<std::int64_t> olderKey_ = 0;
  std::optional<std::int64_t> newerKey_;
  bool waiting_ = false;  // for an older page
  // The key that the older page on its way was asked with.
  std::optional<std::int64_t> sentOlderKey_;
  PostId topId_;        // the newest post among those put above the list
  PostId currentPlay_;  // of the run of voices; none while it plays nothing
  Group autoStopBtn_;
  Scope scope_;
};

}  // namespace vx::users
