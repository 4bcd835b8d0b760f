#include "users/lists/user_list_pages.h"

#include "contracts/postcells.h"
#include "core/services.h"
#include "core/translations.h"
#include "ui/screen_helpers.h"
#include "users/lists/user_table.h"

namespace vx::users {
namespace {

constexpr double kBandHeight = 100;

// Says that nobody is followed yet, and answers the room that is left for the list.
Rect addTrendBands(App& app, const ui::PageView& page) {
  const Rect upper{0, page.body.y, W, kBandHeight};
  page.content.newRect({0, upper.y, W, 1.6 * kBandHeight});
  ui::shrinkToWidth(W - 40,
                    page.content.newText({core::tr(app, "NoFollowing"), 36, ui::kDarkGreen, true})
                        .at(Anchor::center, upper.center() + Point(0, 8)));
  page.content.newText({core::tr(app, "PopularAccounts"), 28, ui::kSubTextColor})
      .at(Anchor::center, {W / 2, upper.bottom() + 16});
  const double top = upper.y + 1.6 * kBandHeight;
  return {0, top, W, app.H - top};
}

}  // namespace

void FollowPage::layOut(const Json& params) {
  // The shared value may by now be that of a list which was opened above this one.
  type_ = params["userListType"].textOr(app_.G.userListType);
  if (type_ == "follow" && isOwn() && app_.userInfoData.follow == 0) type_ = "trend";
  app_.G.userListType = type_;
  remember("userListType", type_);
  // Carried through, for the page below when this one goes back.
  list_uid_ = params["list_uid"];
  paramsData_ = params["paramsData"];
  if (list_uid_.exists()) remember("list_uid", list_uid_);
  if (paramsData_.exists()) remember("paramsData", paramsData_);
  newPage(type_ == "follower" ? "Followers" : "Following");
}

void FollowPage::load() {
  using Kind = UserTable::Kind;
  app_.get<core::Analytics>().logEvent("followPage", Json::object({{"type", type_}}));
  UserTable::Options options{.kind = type_ == "follower" ? Kind::follower : Kind::follow,
                             .frame = page_.body,
                             .targetUid = uid_.text(),
                             .list_uid = list_uid_};
  if (type_ == "trend") {
    options = {.kind = Kind::trend, .frame = addTrendBands(app_, page_), .list_uid = list_uid_};
  }
  page_.content.attach<UserTable>(app_, page_.content, options);
  page_.content.faded(0).transitionTo({.time = sceneTimer[0], .alpha = 1});
}

Json FollowPage::backParams() const {
  return Json::object({{"list_uid", list_uid_},
                       {"paramsData", paramsData_.exists() ? paramsData_ : Json::object()}});
}

void NoticeUserListPage::layOut(const Json& params) {
  list_uid_ = params["list_uid"].textOr();
  remember("list_uid", list_uid_);
  newPage("Followers");
}

void NoticeUserListPage::load() {
  app_.get<core::Analytics>().logEvent("noticeUserListPage");
  app_.get<contracts::Postcells>().playStop();
  page_.content.attach<UserTable>(
      app_, page_.content,
      UserTable::Options{UserTable::Kind::notice, page_.body, list_uid_, list_uid_});
}

}  // namespace vx::users
