// What earlier folders ask of sharing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "contracts/ids.h"
#include "platform/lifetime.h"

namespace vx {

enum class Sns { twitter, facebook, line };

struct ShareOptions {
  std::string type = "my_timeline_comment";  // names the text template
  std::int64_t status = 0;                   // the id of what is shared
  std::vector<std::string> tag;              // of the post that is shared, without "#"
  std::string comment_url;
  std::string space_name;
  std::string space_url;
  std::string playlist_name;
  std::string playlist_url;
  std::optional<Sns> sns;
  int moved = 0;     // the sheet comes from the bottom (0) or the right (1), or else is just there
  Action action;     // runs once, when the sheet closes
  Action endAction;  // runs when the share has gone through
};

}  // namespace vx

namespace vx::contracts {

class Sharing {
 public:
  virtual ~Sharing() = default;

  // The menu of Twitter, Facebook and LINE.
  virtual void createMenu(const ShareOptions& options) = 0;
  // The share sheet. `owner` guards the options' callbacks.
  virtual void createPopup(Lifetime owner, const ShareOptions& options) = 0;
  virtual void firstCommentPopup() = 0;
  // The server's text of that kind ("knock"), as it stands; nothing before the profile has brought
  // the texts, or when it has none of the kind.
  virtual std::optional<std::string> defaultComment(const std::string& type) = 0;

  // The user's Twitter and Facebook accounts. `endAction` runs once the connection has changed;
  // an abandoned sign-in and a refused disconnection never run it.
  virtual bool connectCheck(Sns sns) = 0;
  virtual void connect(Lifetime owner, Sns sns, Action endAction) = 0;
  virtual void unconnect(Lifetime owner, Sns sns, Action endAction) = 0;
  // The sheet with the web address of a user's page.
  virtual void userLinkSheet(UserId target_uid) = 0;
  // Fetches the banner of a share page ahead of its opening.
  virtual void getSharePageData(const std::string& /*page*/) {}
  // Follows the official Twitter account, connecting the user's own first when need be.
  virtual void followOfficialAccount(Lifetime /*owner*/) {}
};

}  // namespace vx::contracts
