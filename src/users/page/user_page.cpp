#include "users/page/user_page.h"

#include "core/scene_library.h"
#include "core/services.h"
#include "core/translations.h"
#include "core/vxanalysis.h"
#include "groupspace/list/ended_spaces.h"
#include "ui/btn.h"
#include "ui/empty_state.h"
#include "ui/loading.h"
#include "users/favorites/favorite_voice_page.h"
#include "users/page/picture_strip.h"
#include "users/page/relation_buttons.h"
#include "users/posts/user_timeline_model.h"
#include "users/profile/profile_view.h"
#include "users/profile/user_model.h"

namespace vx::users {
namespace {

constexpr double kHeaderHeight = 550;
constexpr double kButtonsY = 497;
constexpr double kGap = 16;
// The page's figures are given from the top of the screen; its content begins below the bar.
constexpr double kBarBottom = SH + 90;
// The voices group, and the list 30 into it.
constexpr double kTweetGroupY = 675;
constexpr double kListTop = kTweetGroupY + 30 - kBarBottom;
// The rows wait here until the first voices have come, and stay when there are none.
constexpr double kRowsBeforeVoices = SH + 650 - kBarBottom;
// After voices, the rows follow 10 below the list.
constexpr double kRowsBelowList = 10;
constexpr double kRowHeight = 100;
// The picture band under the voices row, and the photos row under it.
constexpr double kStripTop = 135;
constexpr double kPhotosRowTop = 310;
// The rows below the photos row move down by this much. Their own shift of 280 would lay the
// past spaces row over the lower 30 of the photos row, where a tap would open the wrong page.
constexpr double kRowsShiftWithPhotos = 310;
constexpr int kLatestVoices = 4;

}  // namespace

void UserPage::layOut(const Json& params) {
  // An opening brings the opener's list parameters, and a return keeps them.
  const auto given = [&](std::string_view key) {
    return params[key].exists() ? std::optional(params[key]) : std::nullopt;
  };
  if (plain_) {
    const auto uid = params["target_uid"].id<UserId>();
    set_uid_ = uid ? std::optional(uid) : std::nullopt;
    if (set_uid_) {
      uid_ = *set_uid_;
    } else if (shown_ && !given("list_uid") && !given("paramsData")) {
      // An entry that brings none of the opener's params, as a return to the page's own saved
      // ones, is for the same user as before.
      uid_ = *shown_;
    }
    shown_ = uid_;
  }
  if (params["target_uid"].exists()) app_.get<ParamsData>().value = given("paramsData");
  list_uid_ = given("list_uid");
  if (list_uid_) remember("list_uid", *list_uid_);
  newPage(isOwn() ? "OwnAccount" : "Profile");
  scrollView_ = ScrollView(page_.content, {.frame = page_.body});
  cover_ = page_.content.newRect(page_.body);
}

void UserPage::load() {
  const auto& stack = app_.G.target_uid;
  app_.G.pageStatus = stack.empty() ? std::nullopt : std::optional(stack.front().value);
  app_.get<core::Analytics>().logEvent("userPage");
  auto& listen = app_.get<core::Vxlisten>();
  listen.playLocation = "user_page";
  listen.playType = "timeline";

  // Centred, holding the screen from 120 down, so that the title bar stays usable.
  const Group loading = ui::loadingModal(app_, {.group = page_.content,
                                                .frame = Rect{0, 120, W, app_.H - 120},
                                                .centre = app_.screen().center()});
  app_.get<UserModels>().userPage.getUserInfo(
      uid_, visit(), [this, loading](const CachedProfile* profile) {
        loading.removeSelf();
        if (profile) return show(*profile);
        ui::newEmptyState({.group = page_.content,
                           .position = page_.body.center() - Point(0, 100),
                           .image = "Images/image/noPrivateIcon.png",
                           .title = core::tr(app_, "UserNotFound")});
      });
  auto& analysis = app_.get<core::Vxanalysis>();
  analysis.session("user_page");
  analysis.event({.name = "I001", .status1 = uid_, .status2 = app_.deviceID});
}

Json UserPage::backParams() const {
  const Json params =
      Json::object({{"target_uid", uid_}, {"paramsData", app_.get<ParamsData>().orEmpty()}});
  const Json withList = list_uid_ ? params.with("list_uid", *list_uid_) : params;
  return set_uid_ ? withList.with("set_uid", *set_uid_) : withList;
}

void UserPage::show(const CachedProfile& profile) {
  const Group content = scrollView_.content();
  ProfileView::create(app_, content, profile, {.maxHeight = kHeaderHeight, .spaceHeight = 55});
  if (!isOwn()) {
    const Group row = content.newGroup().at({0, kButtonsY});
    row.attach<RelationButtons>(app_, row, page_.titleBarGroup, profile, visit());
  }
  addRows(profile.pictures);

  voices_ = page_.content.attach<UserTimelineModel>(
      app_, scrollView_,
      UserTimelineModel::Options{
          .uid = uid_,
          .list = {.top = kListTop, .offersPostPage = false, .onResize = [this] { placeRows(); }}});
  placeRows();
  // The page stays covered until the first voices have come.
  app_.runtime().addEventListener<FirstTimeRequestFinishEvent>(
      visit(), [cover = cover_](const FirstTimeRequestFinishEvent&) {
        cover.transitionTo(
            {.time = 1000, .alpha = 0, .onComplete = [cover] { cover.removeSelf(); }});
      });
  voices_->firstTimeRequest(kLatestVoices, [](bool) {});
}

void UserPage::addRows(const std::vector<PostPtr>& pictures) {
  App& app = app_;
  rows_ = scrollView_.content().newGroup();
  const auto addRow = [&](const char* key, double y, Action action) {
    const Group row = ui::newRect(app, {.group = rows_,
                                        .frame = {0, y, W, kRowHeight},
                                        .pushedColor = ui::kPaleGreen,
                                        .action = std::move(action)});
    row.newRect({0, kRowHeight - 1, W, 1}, ui::kHairline);
    row.newText({core::tr(app, key), 28, ui::kTextColor})
        .at(Anchor::centerLeft, {28, kRowHeight / 2});
    row.newImage("Images/users/chevron.png").at(Anchor::center, {W - 40, kRowHeight / 2});
  };
  // Every list but that of the ended spaces gets the list parameters of the page's opener.
  const auto opener = [&](const char* scene, bool withParams = true) {
    return [&app, scene, withParams, uid = uid_] {
      const Json params = Json::object({{"target_uid", uid}});
      app.get<core::SceneLibrary>().gotoScene(
          scene, withParams ? params.with("paramsData", app.get<ParamsData>().orEmpty()) : params);
    };
  };

  addRow("AllVoices", 0, opener(kUserTimelinePage));
  double shift = 0;
  if (!pictures.empty()) {
    newPictureStrip(app, rows_, pictures, visit()).setY(kStripTop);
    addRow("AllPhotos", kPhotosRowTop, opener(kPictureTimelinePage));
    shift = kRowsShiftWithPhotos;
  }
  addRow("AllPastspace", kRowHeight + shift, opener(groupspace::kMySpaceManagePage, false));
  addRow("AllFavorites", 2 * kRowHeight + shift, opener(kFavoriteVoicePage));
}

void UserPage::placeRows() const {
  if (!voices_) return;
  const double listHeight = voices_->list().height();
  rows_.setY(listHeight > 0 ? kListTop + listHeight + kRowsBelowList : kRowsBeforeVoices);
  scrollView_.setContentLength(rows_.y() + rows_.height() + kGap);
}

}  // namespace vx::users
