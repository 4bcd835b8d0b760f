// A room's posts as a column: loaded page by page, kept up to date by a poll that also brings the
// users present, and heard one after another from older to newer. Open spaces and groups differ
// only in their PostListOptions.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "contracts/app.h"
#include "core/multipart_form_data.h"
#include "openspace/post_list/os_right_area.h"
#include "openspace/post_list/post_column.h"
#include "recording/posting_bar.h"

namespace vx::core {
struct ServerReply;
}  // namespace vx::core

namespace vx::openspace {

struct PostListOptions {
  const char* pagePath;
  const char* threadPath;
  const char* pollPath;
  const char* statusPath;
  bool statusEndsWithUid = false;

  ColumnLayout layout;
  postcells::WidthType commentType = postcells::WidthType::normal;
  const char* stopImage;
  bool hidesAds = false;
  bool countsDeletions = false;

  // What closes the posting bar, besides a failure and a new cell of the user's own.
  bool knownPostClosesBar = false;
  bool postReplyClosesBar = false;

  double pollInterval;
  double pollRetryDelay;
  std::string pollRetryPage;  // if set, a failed poll is repeated only while this page is on show
  bool drawsUsersFirst = false;  // before the poll's new posts are merged
  void (OsRightArea::*drawUsers)(const std::vector<PresenceRecord>&);
};

// It fills the group that it is given, and lives in it: see DisplayObject::attach. The list made
// last gets the events of all cells.
class PostListController {
 public:
  virtual ~PostListController() = default;

  void setSid(SpaceId sid) { sid_ = sid; }
  // For a room, whose polls draw the users present into `presence`.
  void setSpace(SpaceId sid, Ref<OsRightArea> presence = {});
  // For the cells that are built from now on.
  void setCommentType(postcells::WidthType type) { options_.commentType = type; }

  // Both answer a new group of `parent`, for the owner to place. The stop button hangs from the
  // middle of its top edge.
  Group postingBar(const Group& parent);
  Group setStopBtn(const Group& parent);

  // The first page comes behind a loading box.
  void firstTimeRequest();
  void removeLoadingModal() const { loading_.removeSelf(); }
  void moreRequest() { getOlderSpaces(); }
  void getOlderSpaces();
  // The posts newer than the first page's cursor and then each answer's, merged above. Asks
  // nothing before the first page is there.
  void getNewestSpaces();
  // Takes the whole list off the screen, and this controller with it once the event is over.
  void removeCommentData() const { group_.removeSelf(); }
  // A reply's thread opens from its own buttons, so there is nothing to do here.
  void getReplyComments() const {}
  void deleteComment(PostId id);
  void autoPlayEnd();
  void endThreadButtonsAt(double x) { column_.endThreadButtonsAt(x); }
  // The run of voices starts from the cells themselves, so this has nothing to do.
  void autoPlayerStart() const {}

  // No poll goes out before the first page is there. A pause does not drop the one that is out.
  void pollingStart();
  void pollingStop() { polling_.end(); }
  void pollingPause() { polling_pause_ = true; }
  void pollingResume();

  void setStatus(Presence status) const;
  void leaveSpace();

  // For a page that is the column alone: a note under its last cell.

  Hook<> replyBtn;  // a cell's reply button was used

 protected:
  PostListController(App& app, const Group& group, PostListOptions options);

  // That of the space's cached record; null without one.
  virtual int* cachedCommentCount() = 0;
  // A poll's reply for a space that is no longer the current one ends the polling.
  virtual bool isCurrentSpace() const { return true; }
  // Get every poll's reply, for what only one kind of space reads from it: the first before the
  // new posts are merged, the second after the users present are drawn.
  virtual void readPoll(const Json& /*reply*/) {}
  virtual void readPollEnd(const Json& /*reply*/) {}

  App& app_;
  const Lifetime lifetime_;
  SpaceId sid_;

 private:
  enum class Mode { firsttime, newly, more };

  void getSpaceLists(std::function<void(const core::ServerReply&)> listener, core::Fields form);
  void getThread(Lifetime owner, PostId reply, PostColumn::ThreadListener listener) const;
  void settingLists(const Json& tweets, Mode mode);
  void placeBatch(const std::vector<PostPtr>& posts, Mode mode);
  bool isWanted(const PostRecord& post, Mode mode) const;
  void changeCommentCount(int change);

  void takeCellHooks();
  void playOldest(const std::vector<PostPtr>& posts) const;
  void playAfter();
  void setCurrentVoice(PostId id);

  void schedulePoll(double delay);
  void polling();
  void pollAnswered(const NetworkEvent& event);

  PostListOptions options_;
  PostColumn column_;
  Ref<OsRightArea> presence_;
  recording::PostingBar postingBar_;
  Group autoStopBtn_;
  Group loading_;

  const Group group_;
  std::optional<std::string> max_id_;    // the server's cursor for older posts
  std::optional<std::string> since_id_;  // for newer ones; set once the first page is there
  PostId topCommentMid_;
  PostId bottomCommentMid_;
  PostId currentVoice_;

  bool polling_pause_ = false;
  Timer pollingTimer_;
  RequestHandle poll_;
  Scope polling_;
};

}  // namespace vx::openspace
