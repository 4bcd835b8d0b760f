// The scenes that show one user, and the stack of visited users (`target_uid`) behind them.
#pragma once

#include <string>
#include <vector>

#include "contracts/app.h"
#include "ui/page_view.h"

namespace vx::users {

inline constexpr auto kUserPage = "lib.userpageCreate";
// The same page under another name, which is shown for the user that its params name.
inline constexpr auto kPlainUserPage = "lib.userPage";
inline constexpr auto kFollowPage = "leftMenu_lib.followPage";
inline constexpr auto kNoticeUserListPage = "leftMenu_lib.noticeUserListPage";
inline constexpr auto kUserTimelinePage = "userTimelinePage";
inline constexpr auto kPictureTimelinePage = "lib.pictureTimelinePage";

// The list parameters of the screen that opened a user page. The pages that the user page opens
// get them, and that screen gets them back when the user page goes back.
struct ParamsData {
  std::optional<Json> value;
  Json orEmpty() const { return value.value_or(Json::object()); }
};

// Pushes the user and slides the scene in, which takes the user off again when it goes back.
// `params` go with the user's id.
void openForUser(App& app, const std::string& scene, UserId uid, const Json& params = {});
// Lists the users that a follow notice names.
void openNoticeUserList(App& app, const std::vector<UserId>& uids);

// Builds its page anew for each visit, since the next one may be for another user.
class UserScene : public Scene {
 public:
  void willEnterScene(const Json& params) final;
  void enterScene(const Json& params) final;
  void exitScene() override;
  void didExitScene() final;

 protected:
  // With `popsUser` the top of the stack is this page's own, however it was opened.
  UserScene(App& app, std::string name, bool popsUser = false);

  // Draws the frame before the page slides in, and fills it afterwards.
  virtual void layOut(const Json& params) = 0;
  virtual void load() = 0;
  // What the page below gets when it goes back, if it saved nothing of its own.
  virtual Json backParams() const { return {}; }
  virtual bool stopsCardsOnEntry() const { return true; }

  void newPage(const std::string& titleKey, double titleSize = 34,
               Color background = ui::kBackground);
  // Keeps a value among the params that this page gets back after a page above it.
  void remember(std::string_view key, const Json& value);
  bool isOwn() const { return uid_ == app_.userInfoData.id; }

  App& app_;
  UserId uid_;
  ui::PageView page_;

 private:
  const std::string name_;
  const bool popsUser_;
};

}  // namespace vx::users
