#include "users/favorites/favorite_voice_page.h"

#include "contracts/drawers.h"
#include "contracts/postcells.h"
#include "contracts/timeline.h"
#include "core/scene_library.h"
#include "core/services.h"
#include "core/translations.h"
#include "core/vxanalysis.h"
#include "ui/btn.h"
#include "ui/loading.h"
#include "ui/palette.h"

namespace vx::users {
namespace {

using timeline::FavoriteKind;

constexpr double kFirstBuildDelay = 500;
constexpr double kListTop = 150;
constexpr double kStopButtonRise = 122;
constexpr double kTabHeight = 64;
constexpr double kBackWidth = 120;
constexpr int kSpacesTab = 2;
constexpr int kTimelineTab = 3;

void goHome(App& app, FavoriteKind kind) {
  app.get<contracts::Drawers>().close();
  app.get<core::SceneLibrary>().goHome(Json::object(
      {{"isPage", 1}, {"showTab", kind == FavoriteKind::timeline ? kTimelineTab : kSpacesTab}}));
}

}  // namespace

void FavoriteVoicePage::layOut(const Json& /*params*/) {
  page_.group.removeSelf();
  page_ = ui::newPageView(
      app_, {.group = view(), .back = ui::BackStyle::none, .background = ui::rgbFunction(17)});
  // Narrow enough to leave the first tab its whole width.
  page_.titleBarGroup.backButton =
      ui::newBackBtn(app_, {.group = page_.titleBarGroup, .size = {kBackWidth, SH + 100}});
  const auto button = [this](FavoriteKind kind, const char* key, Rect frame) {
    return ui::TabButton{.frame = frame,
                         .first = kind == FavoriteKind::timeline,
                         .image = "Images/Btn/tab2Btn.png",
                         .pushed = "Images/Btn/tab2Pushed.png",
                         .horizontal = kind == FavoriteKind::openspace,
                         .name = core::tr(app_, key),
                         .nameColorOn = ui::kGreen,
                         .nameColorOff = kWhite,
                         .action = [this, kind] {
                           app_.get<contracts::Postcells>().playStop();
                           build(kind);
                         }};
  };
  const double top = ui::kTitleY - kTabHeight / 2;
  tabs_ = ui::Tab(
      app_,
      {.group = page_.titleBarGroup,
       .btns = {button(FavoriteKind::timeline, "Timeline", {W / 2 - 200, top, 200, kTabHeight}),
                button(FavoriteKind::openspace, "Space", {W / 2, top, 210, kTabHeight})}});
}

void FavoriteVoicePage::load() {
  app_.get<contracts::Postcells>().playStop();
  app_.G.is_tutorial = false;
  app_.get<core::Vxlisten>().playLocation = isOwn() ? "my_favorite_page" : "others_favorite_page";
  tabs_.select(0);
  delayedBuild_ = app_.timers().performWithDelay(visit(), kFirstBuildDelay,
                                                 [this] { build(FavoriteKind::timeline); });
}

void FavoriteVoicePage::build(FavoriteKind kind) {
  const bool spaces = kind == FavoriteKind::openspace;
  app_.get<contracts::Timeline>().stopAllCard();
  app_.get<core::Analytics>().logEvent("favoriteVoicePage",
                                       Json::object({{"type", spaces ? "openspace" : "timeline"}}));
  if (playController_) playController_->stop();
  playController_.reset();
  content_ = page_.content.newGroup();
  page_.titleBarGroup.toFront();

  const ScrollView scrollView(content_, {.frame = {0, kListTop, W, app_.H - kListTop}});
  app_.G.nowPage = spaces ? "favoriteTweet" : "favoriteTimeline";
  app_.get<core::Vxlisten>().playType = spaces ? "openspace" : "timeline";
  list_ = content_.attach<timeline::FavoriteModel>(app_, scrollView, uid_, kind);
  scrollView.addListener(list_.lifetime(), [list = list_](const ScrollEvent& event) {
    if (event.phase == ScrollEvent::Phase::endLimit && list) list->moreRequest();
  });
  ui::removeLoadingModal(app_);
  const Group loading =
      ui::loadingModal(app_, {.group = content_, .frame = Rect{0, 120, W, app_.H - 120}});
  list_->firstTimeRequest([this, list = list_, loading, kind](bool listed) {
    loading.removeSelf();
    if (listed && list && list->empty()) showEmpty(kind);
  });
  list_->setStopBtn(content_).at({W / 2, app_.H - kStopButtonRise});
  app_.get<core::Vxanalysis>().session(spaces ? "openspace_tab" : "timeline_tab");
  if (spaces) return;
  playController_ = std::make_unique<timeline::ScrollPlayController>(app_, list_->cards());
  playController_->start();
}

void FavoriteVoicePage::showEmpty(FavoriteKind kind) const {
  // In the list, at its top.
  const Group state = list_->group().newGroup();
  const double iconY = SH + 150;
  state.newImage("Images/message/noTweetIcon.png").at({W / 2, iconY});
  const double titleY = iconY + 260;
  state.newText({.text = core::tr(app_, "NoVoices"), .size = 40, .color = ui::rgbFunction(1)})
      .at({W / 2, titleY});
  const double messageY = titleY + 75;
  // In both languages the box stands 50 in from the left; at 135 an English one would run off the
  // screen's right.
  state
      .newText({.text = core::tr(app_, "VoiceThatYouFavoritedIsDisplayedHere"),
                .size = 32,
                .color = ui::rgbFunction(5),
                .width = W - 100,
                .height = 80,
                .align = Align::center})
      .at({W / 2, messageY});
  if (!isOwn()) return;
  const bool spaces = kind == FavoriteKind::openspace;
  const Color fill = ui::rgbFunction(1);
  ui::newRect(app_, {.group = state,
                     .str = core::tr(app_, spaces ? "GoToSpacesList" : "GoToTimeline"),
                     .frame = Rect::around({W / 2, messageY + 145}, {580, 90}),
                     .rounded = 10,
                     .color = fill,
                     .pushedColor = Color{fill.r + 10, fill.g + 10, fill.b + 10},
                     .edgeColor = ui::rgbFunction(3),
                     .fontSize = 36,
                     .fontColor = kWhite,
                     .action = [&app = app_, kind] { goHome(app, kind); }});
}

void FavoriteVoicePage::exitScene() {
  app_.get<contracts::Postcells>().playStop();
  ui::removeLoadingModal(app_);
  app_.get<contracts::Timeline>().stopAllCard();
  if (playController_) playController_->stop();
  playController_.reset();
  UserScene::exitScene();
}

}  // namespace vx::users
