// Calling followers into the open space that the user is in: the users who can be called, page by
// page, the ones chosen, and the call itself, which the server hands to each of them as a notice.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "contracts/app.h"

namespace vx::openspace {

struct KnockCandidate {
  UserId uid;
  std::string username;
  std::string alias;
  std::string userimage_url;

  // Skips the rows without an id.
  static std::vector<KnockCandidate> readList(const Json& json);
};

// One page of candidates has come.
struct KnockListEvent {
  static constexpr auto name = "knock_model-setData";
  enum class Phase { finished, erroroccued };
  Phase phase = Phase::finished;
  std::vector<KnockCandidate> data;
  bool noUser = false;  // the first page is empty: nobody can be called
};

struct KnockEvent {
  static constexpr auto name = "knock_model-knock";
  enum class Phase { finished, erroroccued };
  enum class Reason { none, not_selected, over_the_limit, messeage_is_null };
  Phase phase = Phase::finished;  // finished: the knock has gone out, its answer not yet come
  Reason reason = Reason::none;
};

// Every room's knock model sends its events here, so that the sheet on show hears them whichever
// room made the model. It also keeps the day allowance, which the server repeats in its replies.
class KnockModule : public EventDispatcher {
 public:
  explicit KnockModule(App& app);

  // The most users that one knock may name; unknown, and so no limit, until a reply has told.
  std::optional<int> limitOfDay;
};

// One room's candidates and choice. A room makes one for each visit.
class KnockModel {
 public:
  explicit KnockModel(App& app) : app_(app) {}

  void getFirstUsersList() { getUsersList(1); }
  // Nothing after the last page, nor while that page is still on its way.
  void getMoreUsersList();
  void getUsersList(int page);

  // Each gives whether the choice changed.
  bool insertInKnockList(UserId id);
  bool removeInKnockList(UserId id);
  void refreshKnockList() { selection_.clear(); }
  const std::vector<UserId>& selection() const { return selection_; }

  // Checks the choice and the message, sends the knock, and reports it sent at once. A refusal
  // that comes later is told by a toast.
  void knock(SpaceId sid, const std::optional<std::string>& message);

 private:
  void listArrived(int page, const Json& reply);
  void setData(const Json& users) const;

  App& app_;
  int page_ = 1;  // the next to ask for; 0 after the last
  std::optional<int> asking_;
  std::vector<UserId> selection_;
  Scope lists_;
};

}  // namespace vx::openspace
