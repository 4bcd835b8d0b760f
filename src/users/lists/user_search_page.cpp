#include "users/lists/user_search_page.h"

#include "contracts/postcells.h"
#include "core/library.h"
#include "core/scene_library.h"
#include "core/services.h"
#include "core/translations.h"
#include "core/vxanalysis.h"
#include "platform/display/scroll_view.h"
#include "ui/tab.h"
#include "users/lists/user_table.h"
#include "users/relations/follow_model.h"
#include "users/relations/follow_toggle.h"
#include "users/user_scene.h"

namespace vx::users {
namespace {

constexpr double kTabHeight = 80;
constexpr double kFirstBuild = 500;
constexpr double kBandHeight = 100;
constexpr double kTrendFirstBar = 20;

Json colorJson(Color color) { return Json::array({color.r, color.g, color.b}); }

Json categoryJson(const TrendCategoryRecord& category) {
  std::vector<Json> users;
  for (const UserRowRecord& user : category.users) users.push_back(user.toJson());
  return Json::object({{"title", category.title},
                       {"barColor", colorJson(category.barColor)},
                       {"titleColor", colorJson(category.titleColor)},
                       {"users", Json::array(users)}});
}

}  // namespace

void openTrendUsers(App& app, const TrendCategoryRecord& category) {
  app.get<core::SceneLibrary>().gotoScene(kTrendUserPage,
                                          Json::object({{"data", categoryJson(category)}}));
}

void UserSearchPage::createScene(const Json& /*params*/) {
  // The bar holds only the back button; the tabs say what is listed.
  page_ = ui::newPageView(app_, {.group = view()});
  const Rect bar{0, page_.body.y, W, kTabHeight};
  page_.content.newRect(bar);
  const auto tab = [this, bar](int index, const char* key, const char* step, Kind kind) {
    return ui::TabButton{.frame = {index * W / 2, bar.y, W / 2, bar.height},
                         .first = index == 0,
                         .name = core::tr(app_, key),
                         .fontSize = 28,
                         .underline = ui::kGreen,
                         .action = [this, step, kind] {
                           app_.get<core::Vxanalysis>().session(step);
                           kind_ = kind;
                           build();
                         }};
  };
  tabs_ = ui::Tab(app_, {.group = page_.content,
                         .btns = {tab(0, "PopularNow", "good_tab", Kind::recommend),
                                  tab(1, "Trending", "trend_tab", Kind::trend)}});
}

void UserSearchPage::enterScene(const Json& /*params*/) {
  app_.get<contracts::Postcells>().playStop();
  app_.get<core::SceneLibrary>().enterPage(visit(), {kUserSearchPage});
  // The return from a user page starts again from the popular accounts. The first list waits
  // until the scene has slid in, and then shows the tab chosen meanwhile.
  kind_ = Kind::recommend;
  tabs_.select(0);
  app_.timers().performWithDelay(visit(), kFirstBuild, [this] { build(); });
}

void UserSearchPage::exitScene() { app_.get<contracts::Postcells>().playStop(); }

void UserSearchPage::build() {
  const bool trend = kind_ == Kind::trend;
  app_.get<core::Analytics>().logEvent("userSearchPage",
                                       Json::object({{"type", trend ? "trend" : "recommend"}}));
  list_.removeSelf();
  list_ = page_.content.newGroup();
  app_.G.target_uid.clear();
  const double top = page_.body.y + kTabHeight;
  const Rect frame{0, top, W, app_.H - top};
  // Both lists begin under the tab bar: at their own tops of 156 and 155 the bar would cover
  // their first rows and the first category's bar.
  list_.attach<UserTable>(
      app_, list_,
      UserTable::Options{.kind = trend ? UserTable::Kind::trend : UserTable::Kind::recommend,
                         .frame = frame,
                         .targetUid = app_.userInfoData.id.text(),
                         .firstBarTop = kTrendFirstBar});
}

void TrendUserPage::willEnterScene(const Json& params) {
  category_ = params["data"].exists() ? params["data"] : params["paramsData"];
  app_.get<core::SceneLibrary>().enterPage(visit(), {kTrendUserPage, params});
  draw();
}

void TrendUserPage::enterScene(const Json& /*params*/) {
  app_.get<contracts::Postcells>().playStop();
  app_.get<FollowModel>().addEventListener(
      visit(), [this](const FollowEvent& event) { followed(event.uid, event.following); });
}

void TrendUserPage::draw() {
  view().removeChildren();
  const ui::PageView page = ui::newPageView(
      app_, {.group = view(), .title = core::tr(app_, "TrendUser"), .titleSize = 40});
  const std::vector<TrendCategoryRecord> read =
      TrendCategoryRecord::readList(Json::array({category_}));
  if (read.empty()) return;
  const TrendCategoryRecord& category = read.front();

  const double top = page.body.y + kBandHeight;
  const ScrollView scrollView(page.content, {.frame = {0, top, W, app_.H - top}, .endPadding = 40});
  double y = 0;
  for (UserRowRecord user : category.users) {
    user.sub_icon.reset();  // these rows show the icon alone
    const Group row =
        newUserRow(app_, user,
                   {.group = scrollView.content(),
                    .y = y,
                    .nameColor = kBlack,
                    .action = [this, uid = user.uid] {
                      openForUser(app_, kUserPage, uid, Json::object({{"paramsData", category_}}));
                    }});
    FollowToggle(app_, {.group = row,
                        .position = kRowControl,
                        .uid = user.uid,
                        .username = user.username,
                        .following = user.following.value_or(false),
                        .registeredOnly = false});
    y += kUserRowHeight;
  }
  scrollView.setContentLength(y);

  // The band stays while the rows scroll.
  const Group band = page.content.newGroup();
  band.newRect({0, page.body.y, W, kBandHeight}).onTap([] {});
  const Rect bar{30, page.body.y + 25, W - 60, 50};
  band.newRect(bar, category.barColor);
  band.newText({core::textTruncate(app_, category.title, "...", bar.width - 40, 30), 30,
                category.titleColor})
      .at(Anchor::center, bar.center());
  page.titleBarGroup.toFront();
}

// The category keeps the follows, so that a return from a user page shows them.
void TrendUserPage::followed(UserId uid, bool following) {
  std::vector<Json> users;
  for (const Json& user : category_["users"].items()) {
    users.push_back(user["uid"].id<UserId>() == uid ? user.with("following", following) : user);
  }
  category_ = category_.with("users", Json::array(users));
  for (core::SceneEntry& entry : app_.get<core::SceneLibrary>().sceneTable) {
    if (entry.page == kTrendUserPage) entry.params = entry.params.with("data", category_);
  }
}

}  // namespace vx::users
