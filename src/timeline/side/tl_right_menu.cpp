#include "timeline/side/tl_right_menu.h"

#include <algorithm>

#include "contracts/users.h"
#include "core/downloads.h"
#include "core/library.h"
#include "core/scene_library.h"
#include "core/translations.h"
#include "core/vxanalysis.h"
#include "core/vxnetwork.h"
#include "ui/btn.h"
#include "ui/userimage.h"

namespace vx::timeline {
namespace {

constexpr double kBoxTop = 98;
constexpr double kRowsTop = 150;
constexpr Color kBoxStroke{123, 203, 65};
constexpr Color kNameColor = Color::grey(90);
constexpr double kNameWidth = 92;
constexpr auto kTimelineSettings = "leftMenu_lib.timelineSettingPage";
constexpr auto kUserSearch = "leftMenu_lib.userSearchPage";

void goTo(App& app, const char* scene) {
  app.get<core::SceneLibrary>().gotoScene(scene, {}, Effect::fromRight, sceneTimer[0]);
}

}  // namespace

int TlRightMenu::rowCount() const {
  return std::max(0, static_cast<int>((app_.H - 710) / kRowHeight));
}

Group TlRightMenu::create(const Group& parent) {
  group_ = parent.newGroup();
  ui::newPushImage(
      app_, {.group = group_, .image = "Images/Btn/timelineSettingBtn.png", .action = [this] {
               goTo(app_, kTimelineSettings);
               app_.get<contracts::Users>().closeMiniUserPage();
             }});
  const Rect box{0, kBoxTop, kWidth, app_.H - 668};
  group_.newRoundedRect(box, 8, kWhite.withAlpha(225)).setStroke(kBoxStroke, 3);
  group_.newImage("Images/icon/tlRecommendTitle.png").at(Anchor::topLeft, {30, 114});
  userGroup_ = group_.newGroup().at({0, kRowsTop});
  group_.newText({.text = core::tr(app_, "ViewAll") + "＞", .size = 18, .color = kNameColor})
      .at({kWidth / 2, box.bottom() - 30})
      .onTap([this] {
        auto& analysis = app_.get<core::Vxanalysis>();
        analysis.event({.name = "G003"});
        analysis.session("all_watch");
        app_.G.userListType = "recommend";
        goTo(app_, kUserSearch);
        app_.get<contracts::Users>().closeMiniUserPage();
      });
  return group_;
}

void TlRightMenu::setUser() {
  userGroup_.removeSelf();
  if (!group_) return;
  userGroup_ = group_.newGroup().at({0, kRowsTop});
  const UserInfoData& user = app_.userInfoData;
  app_.get<core::Vxnetwork>().networkRequest2(
      userGroup_.lifetime(),
      {.url = "/friendships/recommend.php",
       .fields = {{"uid", user.id}, {"target_uid", user.id}, {"token", user.token}},
       .listener = [this](const core::ServerReply& reply) {
         const auto users = reply["users"].items();
         for (int i = 0; i < std::min<int>(rowCount(), std::ssize(users)); ++i) {
           addRow(i, users[i]);
         }
       }});
}

void TlRightMenu::addRow(int index, const Json& user) {
  const double top = index * kRowHeight;
  const UserId uid = user["uid"].id<UserId>();
  const Group row = userGroup_.newGroup();
  row.newHitArea({0, top - 5, 155, 65}).onTap([&app = app_, uid] {
    auto& analysis = app.get<core::Vxanalysis>();
    analysis.session("good_user");
    analysis.event({.name = "G002", .status1 = uid.text()});
    // Puts the user on top of the stack, which the user page shows, and closes the mini card.
    app.get<contracts::Users>().openUserPage(uid);
  });
  // The box holds one line, so a long name is cut with dots rather than at the box's edge.
  row.newText({.text = core::textTruncate(app_, user["username"].textOr(), "...", kNameWidth, 15),
               .size = 15,
               .color = kNameColor,
               .width = kNameWidth,
               .height = 20})
      .at(Anchor::topLeft, {54, top + 17});
  app_.get<core::Downloads>().checkDownload(row.lifetime(), user["userimage"].textOr(),
                                            [this, row, top](const core::Download& file) {
                                              if (!file.ok) return;
                                              constexpr double kScale = 0.43;
                                              ui::newCircle(app_, {.group = row,
                                                                   .image_url = file.name,
                                                                   .position = {-2, top},
                                                                   .size = ui::kIconSize * kScale,
                                                                   .notBackground = true});
                                            });
}

}  // namespace vx::timeline
