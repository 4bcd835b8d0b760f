#include "users/lists/user_list_pages.h"

#include "contracts/postcells.h"
#include "core/services.h"
#include "core/translations.h"
#include "ui/screen_helpers.h"
#include "users/lists/user_table.h"

namespace vx::users {
namespace {

constexpr double kBandHeight = 100;
constexpr double kTitleSize = 40;
// The tops of the lists on the screen.
constexpr double kListTop = 156;
constexpr double kTrendListTop = 200;
constexpr double kNoticeListTop = SH + 110;

Rect listFrame(const App& app, double top) { return {0, top, W, app.H - top}; }

// Says that nobody is followed yet, over the top of the trend list.
void addTrendBands(App& app, const ui::PageView& page) {
  const Group bands = page.content.newGroup();
  const Rect upper{0, page.body.y, W, kBandHeight};
  const Rect lower{0, upper.bottom(), W, kBandHeight};
  bands.newRect(upper).onTap([] {});
  bands.newRect(lower, ui::kBackground).onTap([] {});
  ui::shrinkToWidth(W - 40, bands.newText({core::tr(app, "NoFollowing"), 36, ui::rgbFunction(1)})
                                .at(Anchor::center, upper.center()));
  ui::shrinkToWidth(W - 40,
                    bands.newText({core::tr(app, "PopularAccounts"), 28, ui::rgbFunction(4)})
                        .at(Anchor::center, lower.center()));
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
  newPage(type_ == "follower" ? "Followers" : "Following", kTitleSize);
}

void FollowPage::load() {
  using Kind = UserTable::Kind;
  app_.get<core::Analytics>().logEvent("followPage", Json::object({{"type", type_}}));
  UserTable::Options options{.kind = type_ == "follower" ? Kind::follower : Kind::follow,
                             .frame = listFrame(app_, kListTop),
                             .targetUid = uid_.text(),
                             .list_uid = list_uid_};
  if (type_ == "trend") {
    options = {.kind = Kind::trend, .frame = listFrame(app_, kTrendListTop), .list_uid = list_uid_};
  }
  page_.content.attach<UserTable>(app_, page_.content, options);
  // The bands stand over the list's top, which scrolls under them.
  if (type_ == "trend") addTrendBands(app_, page_);
  page_.content.faded(0).transitionTo({.time = sceneTimer[0], .alpha = 1});
}

Json FollowPage::backParams() const {
  return Json::object({{"list_uid", list_uid_},
                       {"paramsData", paramsData_.exists() ? paramsData_ : Json::object()}});
}

void NoticeUserListPage::layOut(const Json& params) {
  list_uid_ = params["list_uid"].textOr();
  remember("list_uid", list_uid_);
  newPage("Followers", kTitleSize);
}

void NoticeUserListPage::load() {
  app_.get<core::Analytics>().logEvent("noticeUserListPage");
  app_.get<contracts::Postcells>().playStop();
  page_.content.attach<UserTable>(
      app_, page_.content,
      UserTable::Options{UserTable::Kind::notice, listFrame(app_, kNoticeListTop), list_uid_,
                         list_uid_});
}

}  // namespace vx::users
