// The live room's talk with the server: a space's facts, its pages of comments, the user's
// presence, and the poll that brings new comments and the users present.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "contracts/app.h"
#include "contracts/post_record.h"
#include "openspace/open_space_record.h"

namespace vx::openspace {

// What the live room knows of the spaces that it has loaded, until logout.
class LiveSpaces {
 public:
  explicit LiveSpaces(App& app);

  // For a listed or newly made space: tells the users' cache who is in it. The facts themselves
  // are only ever taken from the room's own request.
  void setData(const OpenSpaceRecord& record);
  void setUserInfo(const std::vector<PresenceRecord>& users) const;

  std::map<SpaceId, OpenSpaceRecord> openspaceData;
  std::map<SpaceId, std::set<PostId>> openspaceDataComments;

 private:
  App& app_;
};

// These three are sent app-wide, so a listener minds `sid`.

// The space's record in `openspaceData` has changed, or a push switch was refused.
struct SpaceDataEvent {
  static constexpr auto name = "openspace_model-getData-finish";
  enum class Phase { finished, erroroccurred };
  SpaceId sid;
  Phase phase = Phase::finished;
  bool is_deleted = false;
  std::string pastlog_date;  // passed on as the server gave it
};

struct SpaceCommentsEvent {
  static constexpr auto name = "openspace_model-getComment-finish";
  enum class Type { first, more, polled };
  SpaceId sid;
  Type type;
  std::vector<PostPtr> data;  // the comment model's own records, in the server's order
};

// The record's `users` are those present now.
struct SpacePollingEvent {
  static constexpr auto name = "openspace_model-polling-finish";
  SpaceId sid;
};

// These three are sent on the model.

struct RejectEvent {
  static constexpr auto name = "rejectEvent";
  std::vector<RejectedUser> data;
};

struct SpaceEndEvent {
  static constexpr auto name = "spaceEnd";
  // The partner left a timed space; the space became an ended one; the partner ended the talk.
  enum class Flag { isRandomPastlog, isPastlog, isEnded };
  Flag flag;
};

struct FirstPageFailedEvent {
  static constexpr auto name = "firstPageFailed";
};

// One visit of one space. Nothing is applied after leave(), or once the model has gone.
class OpenspaceModel : public EventDispatcher {
 public:
  OpenspaceModel(App& app, SpaceId sid);

  void getData();
  void setNotification() { switchNotification("/openspace/push_setting.php", true); }
  void destroyNotification() { switchNotification("/openspace/push_destroy.php", false); }

  void getComments();
  // The next older page; nothing before a comment has been seen.
  void getCommentsMore();

  // The first poll goes out once the first page is there.
  void startPolling();
  void stopPolling() { polling_.end(); }

  void setStatus(Presence status) const;
  void leave();

 private:
  OpenSpaceRecord& record() const { return spaces_.openspaceData[sid_]; }
  void switchNotification(const char* path, bool on);
  void requestPage(SpaceCommentsEvent::Type type, std::optional<PostId> max_id);
  void lowerCursor(PostId id);
  // False for a comment that was loaded before.
  bool setCommentData(const PostRecord& comment);
  void schedulePoll(double delay);
  void polling();
  void pollRefused();
  void applyPoll(const Json& reply);
  void announceFlags(const Json& reply);

  App& app_;
  LiveSpaces& spaces_;
  const SpaceId sid_;
  std::optional<PostId> max_id_;  // the oldest comment seen
  bool finished_first_require_ = false;
  bool polled_ = false;
  Scope scope_;
  Scope polling_{scope_.lifetime()};
};

}  // namespace vx::openspace
