// A scrolling list of users that asks for its pages itself. A row opens its user's page, and its
// toggle follows.
#pragma once

#include <optional>
#include <string>

#include "core/vxnetwork.h"
#include "platform/display/scroll_view.h"
#include "users/lists/user_row.h"

namespace vx::users {

class UserTable {
 public:
  // The kinds from `select` on and the check boxes are offered for lists that no page shows yet.
  enum class Kind {
    follow,
    follower,
    notice,
    select,
    recommend,
    twitter,
    facebook,
    google,
    invite_twitter,
    invite_facebook,
    trend
  };
  enum class Button { follow, check };
  // What a row's toggle does: follow through the follow model, or, for lists that do not follow
  // (no page has one yet), mark a paged row followed and leave trend rows as they are.
  enum class FuncBtn { follow, markOnly };

  // Where the first category's bar begins in a trend list's content, under the page's own bands.
  static constexpr double kFirstBarTop = 155;

  struct Options {
    Kind kind = Kind::follow;
    Rect frame;
    std::string targetUid;  // the list's user; of a notice, its users joined by commas
    Json list_uid;          // handed to the user page that a row opens, and back from it
    Button button = Button::follow;
    FuncBtn funcBtn = FuncBtn::follow;
    double firstBarTop = kFirstBarTop;
  };

  // The path that a kind asks, after the server's address.
  static std::string pathOf(Kind kind);

  // To be attached to `group`.
  UserTable(App& app, const Group& group, Options options);

 private:
  void request();
  core::Request nextRequest() const;
  void addPage(const core::ServerReply& reply);
  void takeFollowers(const Json& followers) const;
  void addCategory(const TrendCategoryRecord& category);
  void addRow(const UserRowRecord& user);

  App& app_;
  const Group group_;
  const Options options_;
  ScrollView scrollView_;
  Group loading_;
  bool hasMore_ = true;
  bool asked_ = false;
  std::optional<std::int64_t> page_;
  double bottom_ = 0;
};

}  // namespace vx::users
