#include "notifications/drawers/left_menu.h"

#include <algorithm>

#include "account/tutorial.h"
#include "avatar/preavatar.h"
#include "contracts/ads.h"
#include "contracts/drawers.h"
#include "core/scene_library.h"
#include "core/translations.h"
#include "core/vxanalysis.h"
#include "notifications/settings/settings_pages.h"
#include "platform/display/scroll_view.h"
#include "ui/btn.h"
#include "ui/page_view.h"
#include "ui/screen_helpers.h"
#include "users/profile/user_model.h"
#include "users/user_scene.h"

namespace vx::notifications {
namespace {

constexpr double kWidth = Drawer::kWidth;
constexpr double kHeaderHeight = 400;
constexpr double kSectionHeight = 45;
constexpr double kRowHeight = 90;

enum class Row {
  favorites = 1,
  advertisement,
  presents,
  gacha,
  mySpaces,
  settings,
  help,
  officialTweets,
  lightMode,
  terms,
  recommendedApps,
  harvest,
};

struct LeftMenuEntry {
  Row id;
  const char* icon;              // the name of its picture
  const char* str;               // the key of its label
  const char* screen = nullptr;  // for the analytics
  const char* page = nullptr;
  const char* str_sub = nullptr;  // the key of its second label
};

constexpr LeftMenuEntry kEntries[] = {
    {Row::favorites, "Favorites", "Favorites", "good_voice", "lib.favoriteVoicePage"},
    {Row::gacha, "GachaList", "GachaList", "gachaList", "Controller.gachaList"},
    {Row::harvest, "Harvest", "Harvest", nullptr, "Controller.harbest"},
    {Row::mySpaces, "MyEndedSpaces", "MyEndedSpaces", "control_myspace",
     "leftMenu_lib.mySpaceManagePage"},
    {Row::advertisement, "Advertisement", "Advertisement", "advertise",
     "leftMenu_lib.advertisePage"},
    {Row::presents, "Presents", "Presents", "present", "leftMenu_lib.presentListPage"},
    {.id = Row::terms, .icon = "Terms", .str = "Terms", .str_sub = "RelatedApps"},
    {Row::recommendedApps, "RecommendedApps", "RecommendedApps"},
    {Row::settings, "Settings", "Settings", "setting_control", kSettingManagePage},
    {Row::help, "Help", "Help", "helppage", "leftMenu_lib.inquiryPage"},
    {Row::officialTweets, "OfficialTweets", "OfficialTweets", "twitterFollowPage",
     "leftMenu_lib.twitterAccountFollowPage"},
    {Row::lightMode, "LightMode", "LightMode"},
};

const LeftMenuEntry& entryOf(Row id) {
  return *std::ranges::find(kEntries, id, &LeftMenuEntry::id);
}

void openPage(App& app, const char* page, Effect effect = Effect::fromRight) {
  app.get<core::SceneLibrary>().gotoScene(page, {}, effect);
}

void openTerms(App& app) {
  auto& ads = app.get<contracts::Ads>();
  if (!ads.hidden_wall) return ads.showVxWall();
  if (app.config.productSiteUrls.empty()) return;
  ui::newWebPage(app, core::tr(app, "Terms"), app.config.productSiteUrls.front() + "/terms.php");
}

void choose(App& app, const LeftMenuEntry& entry) {
  if (entry.screen) app.get<core::Vxanalysis>().session(entry.screen);
  switch (entry.id) {
    case Row::favorites:
      // The page shows the last visited user, who has to be the signed-in one here.
      return users::openForUser(app, entry.page, app.userInfoData.id);
    case Row::terms:
      return openTerms(app);
    case Row::recommendedApps:
      return app.get<contracts::Ads>().show("wall");
    case Row::lightMode:
      avatar::lightMode(app);
      return app.get<contracts::Drawers>().changeInfo();
    default:
      return openPage(app, entry.page);
  }
}

}  // namespace

LeftMenu::LeftMenu(App& app, const contracts::DrawerLayers& layers)
    : app_(app),
      drawer_(app, {.layers = layers,
                    .side = DrawerOptions::Side::left,
                    .handleImage = "Images/icon/leftMenuBtn.png",
                    .handleArea = {kWidth - 37.5, SH, 158, 90},
                    .onReveal =
                        [this] {
                          createContent();
                          createUserMenu();
                          changeInfo();
                        },
                    .onOpen = [this](bool swiped) { opened(swiped); },
                    .onClose = [this] { app_.G.categoryId = 1; },
                    // The avatar would go on moving behind a still home screen.
                    .onHidden = [this] { headerHolder_.removeChildren(); }}) {}

// Built when the menu first comes into view, as home, which shows it closed, has no use for its
// rows, texts and pictures before then.
void LeftMenu::createContent() {
  if (headerHolder_) return;
  const ScrollView scrollView(
      drawer_.panel(), {.frame = {0, ui::kTitleBarHeight, kWidth, app_.H - ui::kTitleBarHeight}});
  headerHolder_ = scrollView.content().newGroup();
  addPoints(scrollView.content());
  addRows(scrollView.content());
  addSearchBar();

  const Lifetime lifetime = scrollView.lifetime();
  app_.runtime().addEventListener<UserInfoReloadEvent>(lifetime,
                                                       [this](const auto&) { changeInfo(); });
  app_.get<contracts::Ads>().addEventListener(lifetime, [this](const AdsEvent& event) {
    if (event.name == "hidden_wall" && !event.result) wallBtnVisible();
  });
  app_.runtime().addEventListener<users::UpdateProfileEvent>(lifetime, [this](const auto&) {
    if (header_) createUserMenu();
  });
}

void LeftMenu::opened(bool swiped) {
  app_.get<core::Vxanalysis>().session("leftpage");
  if (!swiped && !app_.userInfoData.avatarTutorialEnded) {
    app_.get<account::Tutorial>().editAccount();
  }
}

void LeftMenu::createUserMenu() {
  headerHolder_.removeChildren();
  header_ = users::ProfileView::create(app_, headerHolder_, users::ownProfile(app_),
                                       {.pageName = users::ProfileViewOptions::Page::myProfile,
                                        .maxWidth = kWidth,
                                        .maxHeight = kHeaderHeight,
                                        .maskFlag = true});
}

void LeftMenu::changeInfo() {
  const UserInfoData& user = app_.userInfoData;
  if (header_) header_->changeInfo(users::ownProfile(app_));
  point_.setText(std::to_string(user.point));
  changeLightModeText(core::tr(app_, user.lightMode ? "LightModeOff" : "LightModeOn"));
}

void LeftMenu::changeLightModeText(const std::string& text) { lightModeLabel_.setText(text); }

void LeftMenu::wallBtnVisible() {
  termsLabel_.setText(core::tr(app_, entryOf(Row::terms).str_sub));
}

void LeftMenu::setProfile() {
  if (headerHolder_) createUserMenu();
}

void LeftMenu::addSearchBar() {
  const Group panel = drawer_.panel();
  ui::createBlackFilter(panel, {0, 0, kWidth, ui::kTitleBarHeight}, ui::kGreen);
  // The screen has a field of its own at the top, so the menu goes before it comes.
  const Action search = [this] {
    app_.G.searchWord.clear();
    if (drawer_.isOpen()) drawer_.touchMenu();
    openPage(app_, "lib.searchPage", Effect::none);
  };
  const Rect frame{20, SH + 14, kWidth - 60, 62};
  const Group box = ui::newRect(
      app_, {.group = panel, .frame = frame, .rounded = frame.height / 2, .action = search});
  box.newImage("Images/leftMenu/Search.png").at({38, frame.height / 2});
  box.newText({core::tr(app_, "Search"), 28, ui::kSubTextColor})
      .at(Anchor::centerLeft, {68, frame.height / 2});
}

void LeftMenu::addPoints(const Group& content) {
  const Rect badge = content.newImage("Images/leftMenu/points.png")
                         .at(Anchor::topRight, {kWidth - 18, 16})
                         .bounds();
  point_ = content.newText({"0", 26, ui::kRed, true})
               .at(Anchor::centerRight, badge.at(Anchor::centerRight) - Point(20, 1));
}

void LeftMenu::addRows(const Group& content) {
  content.newRect({0, kHeaderHeight, kWidth, kSectionHeight}, ui::kBackground);
  content.newText({"Menu", 24, ui::kSubTextColor, true})
      .at(Anchor::centerLeft, {28, kHeaderHeight + kSectionHeight / 2});

  double y = kHeaderHeight + kSectionHeight;
  for (const LeftMenuEntry& entry : kEntries) {
    if (entry.id == Row::recommendedApps && app_.osIos()) continue;
    const Group row = ui::newRect(app_, {.group = content,
                                         .frame = {0, y, kWidth - 1, kRowHeight},
                                         .pushedColor = ui::kPaleGreen,
                                         .action = [this, entry] { choose(app_, entry); }});
    row.newImage(std::string("Images/leftMenu/") + entry.icon + ".png").at({52, kRowHeight / 2});
    const bool sub = entry.str_sub && !app_.get<contracts::Ads>().hidden_wall;
    const Text label =
        row.newText({core::tr(app_, sub ? entry.str_sub : entry.str), 28, ui::kTextColor})
            .at(Anchor::centerLeft, {100, kRowHeight / 2});
    row.newRect({100, kRowHeight - 1, kWidth - 100, 1}, ui::kHairline);
    if (entry.id == Row::terms) termsLabel_ = label;
    if (entry.id == Row::lightMode) lightModeLabel_ = label;
    y += kRowHeight;
  }
}

}  // namespace vx::notifications
