// The invitation requests: the invitation page's two banners, the friends of the user's connected
// Twitter and Facebook accounts, who may be invited, and the invitation of the chosen ones.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "contracts/app.h"
#include "contracts/sharing.h"
#include "core/vxnetwork.h"

namespace vx::sharing {

// One friend of a connected account.
struct SnsFriendRecord {
  UserId uid;
  std::string username;
  std::string userimage;
  std::string alias;                // the Twitter handle; Facebook friends have none
  std::optional<SubIcon> sub_icon;  // the badge on the friend's icon
  bool check = false;               // whether the friend is chosen
  Sns type = Sns::twitter;

  static std::optional<SnsFriendRecord> read(const Json& json, Sns type);
};

class InvitePageModel {
 public:
  // The banner's layout, as JSON text.
  using LayoutListener = std::function<void(const std::string& layout)>;
  // The server's answer to the invitation, or nothing when no friend was chosen.
  using SendListener = std::function<void(const core::ServerReply* reply)>;

  explicit InvitePageModel(App& app);

  void getInvitePageData(Lifetime owner, LayoutListener onDone);
  void getNoCodeInvitePageData(Lifetime owner, LayoutListener onDone);
  void sendLine() const;
  void fbApprequest() const;
  // The next page of Twitter friends, into `now_users`. After the last page it sends nothing,
  // takes the loading box away and does not call back.
  void getTwitterUsers(Lifetime owner, Action onDone);
  // A list that is opened anew starts again from the first page.
  void restartTwitterUsers();
  void getFacebookUsers(Lifetime owner, Action onDone);
  void send(Lifetime owner, SendListener onDone = {});

  std::optional<std::string> insentiveData;
  struct {
    std::vector<SnsFriendRecord> now_users;
    std::vector<SnsFriendRecord> users;  // every page since the list was last started
    std::optional<std::string> next_cursor;
    Json last_id;
  } twitterData;
  struct {
    std::vector<SnsFriendRecord> users;
    Json last_id;
  } facebookData;
  struct {
    std::map<UserId, bool> twitter;
    std::map<UserId, bool> facebook;
  } inviteMember;
  bool stopReload = false;

 private:
  void getBanner(Lifetime owner, const char* path, LayoutListener onDone);
  void clear();

  App& app_;
};

}  // namespace vx::sharing
