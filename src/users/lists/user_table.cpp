#include "users/lists/user_table.h"

#include <algorithm>
#include <ranges>

#include "core/library.h"
#include "core/translations.h"
#include "ui/btn.h"
#include "ui/loading.h"
#include "users/lists/user_search_page.h"
#include "users/relations/follow_toggle.h"
#include "users/user_scene.h"

namespace vx::users {
namespace {

constexpr int kTrendRows = 5;
constexpr double kModalTop = 120;
// From the bar's top to the category's first row.
constexpr double kCategoryHeight = 90;
constexpr double kViewAllHeight = 90;
// The empty followers notice: its picture, and its text this far below it.
constexpr double kEmptyPictureScale = 0.9;
constexpr double kEmptyTextBelow = 300;
// The check boxes stand this much further right than the follow buttons.
constexpr double kCheckShift = 55;

}  // namespace

UserTable::UserTable(App& app, const Group& group, Options options)
    : app_(app), group_(group), options_(std::move(options)) {
  scrollView_ =
      ScrollView(group, {.frame = options_.frame, .listener = [this](const ScrollEvent& event) {
                           if (event.phase == ScrollEvent::Phase::endLimit) request();
                         }});
  request();
}

void UserTable::request() {
  if (!hasMore_ || loading_) return;
  // The first page's box holds the list's area; a further page's stands 80 below the middle of
  // the screen and holds all but the top 120.
  const bool first = !asked_;
  asked_ = true;
  loading_ = ui::loadingModal(
      app_, {.group = group_,
             .frame = first ? options_.frame : Rect{0, kModalTop, W, app_.H - kModalTop},
             .centre = first ? std::nullopt : std::optional(Point(W / 2, app_.H / 2 + 80)),
             .name = "userTable"});
  core::Request request = nextRequest();
  request.listener = [this](const core::ServerReply& reply) { addPage(reply); };
  request.gaveUp = [this] { loading_.removeSelf(); };
  app_.get<core::Vxnetwork>().networkRequest2(group_.lifetime(), std::move(request));
}

std::string UserTable::pathOf(Kind kind) {
  switch (kind) {
    case Kind::follow:
      return "/friendships/following.php";
    case Kind::follower:
      return "/friendships/followers.php";
    case Kind::notice:
      return "/friendships/get_selected_users.php";
    case Kind::select:
      return "/friendships/get_connected_users.php";
    case Kind::twitter:
      return "/friendships/get_twitter_friends.php";
    case Kind::facebook:
      return "/friendships/get_facebook_friends.php";
    case Kind::google:
      return "/friendships/get_google_friends.php";
    case Kind::invite_twitter:
      return "/friendships/get_twitter_users.php";
    case Kind::invite_facebook:
      return "/friendships/get_facebook_users.php";
    case Kind::recommend:
    case Kind::trend:
      break;
  }
  return "/friendships/recommend.php";
}

core::Request UserTable::nextRequest() const {
  const core::Field page{"page", page_};
  switch (options_.kind) {
    case Kind::follow:
    case Kind::follower:
      return {pathOf(options_.kind), listFields(app_, {{"target_uid", options_.targetUid}, page})};
    case Kind::notice:
      return {pathOf(options_.kind), listFields(app_, {{"users_id", options_.targetUid}})};
    case Kind::trend:
      return {pathOf(options_.kind), listFields(app_, {{"category", 1}})};
    default:
      return {pathOf(options_.kind), listFields(app_, {page})};
  }
}

void UserTable::addPage(const core::ServerReply& reply) {
  loading_.removeSelf();
  const Kind kind = options_.kind;
  const bool isPaged = kind != Kind::notice && kind != Kind::trend;
  // A reply that names no next page is the last one: asking again without a page would bring
  // the first page once more, under the rows already shown.
  page_ = reply["next_page"].integer();
  hasMore_ = isPaged && page_.value_or(0) != 0 && reply["users"].size() > 0;
  takeFollowers(reply["followers"]);
  if (kind == Kind::trend) {
    for (const auto& category : TrendCategoryRecord::readList(reply["users"]))
      addCategory(category);
  } else {
    for (const UserRowRecord& user : UserRowRecord::readList(reply["users"])) addRow(user);
  }
  scrollView_.setContentLength(bottom_);
}

void UserTable::takeFollowers(const Json& followers) const {
  if (!followers.number()) return;
  const bool isFollowerList = options_.kind == Kind::follower;
  if (isFollowerList && followers.intOr() == 0 && bottom_ == 0) {
    const Group content = scrollView_.content();
    const Image picture = content.newImage("Images/image/noPrivateIcon.png")
                              .scaled(kEmptyPictureScale)
                              .at(Anchor::center, {W / 2, options_.frame.height * 0.3});
    content.newText({core::tr(app_, "NoFollowers"), 43, ui::namedColor("vxGreen"), true})
        .at(Anchor::center, {W / 2, picture.y() + kEmptyTextBelow});
  }
  if (options_.kind == Kind::notice ||
      (isFollowerList && options_.targetUid == app_.userInfoData.id.text())) {
    app_.userInfoData.follower = followers.intOr();
  }
}

void UserTable::addCategory(const TrendCategoryRecord& category) {
  const Group content = scrollView_.content();
  if (bottom_ == 0) bottom_ = options_.firstBarTop;
  const Rect bar{30, bottom_, W - 60, 50};
  content.newRect(bar, category.barColor);
  const std::string title = core::textTruncate(app_, category.title, "...", bar.width - 40, 30);
  content.newText({title, 30, category.titleColor}).at(Anchor::center, bar.center());
  bottom_ = bar.y + kCategoryHeight;
  if (category.users.empty()) return;

  for (const UserRowRecord& user : category.users | std::views::take(kTrendRows)) addRow(user);
  const Group viewAll =
      ui::newRect(app_, {.group = content,
                         .frame = {0, bottom_, W, kViewAllHeight},
                         .pushedColor = ui::kPaleGreen,
                         .action = [&app = app_, category] { openTrendUsers(app, category); }});
  viewAll.newText({core::tr(app_, "ViewAll"), 26, ui::kDarkGreen, true})
      .at(Anchor::centerRight, {W - 30, kViewAllHeight / 2});
  bottom_ += kViewAllHeight;
}

void UserTable::addRow(const UserRowRecord& user) {
  const bool showsProfile =
      (options_.kind == Kind::notice || options_.kind == Kind::recommend) && !user.profile.empty();
  double room = options_.kind == Kind::trend ? 0 : 30;
  if (showsProfile) room = profileHeight(app_, user.profile);
  const Group row = newUserRow(
      app_, user,
      {.group = scrollView_.content(),
       .y = bottom_,
       .profileHeight = room,
       .showsProfile = showsProfile,
       .nameBold = options_.kind != Kind::trend,
       .action = [&app = app_, user, list_uid = options_.list_uid] {
         openForUser(app, kUserPage, user.uid,
                     Json::object({{"list_uid", list_uid}, {"paramsData", user.toJson()}}));
       }});
  bottom_ += kUserRowHeight + room;
  if (!user.following) return;
  const bool check = options_.button == Button::check;
  using OnTap = FollowToggleOptions::OnTap;
  const OnTap onTap = options_.funcBtn == FuncBtn::follow ? OnTap::follow
                      : options_.kind == Kind::trend      ? OnTap::nothing
                                                          : OnTap::markOnly;
  FollowToggle(
      app_, {.group = row,
             .position = kRowControl + Point(check ? kCheckShift : 0, showsProfile ? 0 : room / 2),
             .uid = user.uid,
             .username = user.username,
             .following = *user.following,
             .offImage = check ? "Images/ver3_accountEdit/checkBoxIcon.png"
                               : "Images/ver3_follow/followOffBtn.png",
             .onImage = check ? "Images/ver3_accountEdit/checkedBockIcon.png"
                              : "Images/ver3_follow/followOnBtn.png",
             .onTap = onTap});
}

}  // namespace vx::users
