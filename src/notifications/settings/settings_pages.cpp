#include "notifications/settings/settings_pages.h"

#include "account/login_page.h"
#include "avatar/editor/avatar_edit_scene.h"
#include "contracts/postcells.h"
#include "contracts/sharing.h"
#include "core/scene_library.h"
#include "core/services.h"
#include "core/translations.h"
#include "core/vxanalysis.h"
#include "platform/display/scroll_view.h"
#include "recording/rec_button.h"
#include "recording/record_setting_view.h"
#include "ui/btn.h"
#include "ui/empty_state.h"
#include "ui/page_view.h"
#include "users/profile/profile_view.h"
#include "users/settings/account_settings.h"

namespace vx::notifications {
namespace {

using core::tr;

constexpr double kRowHeight = 90;
constexpr Size kToggleSize{220, 220};
constexpr Color kOffColor = Color::grey(165);

struct HubRow {
  const char* str;     // a text key, which also names the icon
  const char* screen;  // for the analytics
  const char* page;    // a scene, opened without params
};

constexpr HubRow kRows[] = {
    {"SnsSettings", "share_setting", kSocialSettingPage},
    {"NotificationsSettings", "setting_push", "leftMenu_lib.pushSettingPage"},
    {"MicrophoneSettings", "setting_mic", kRecordSettingPage},
    {"AccountSettings", "setting_account", nullptr},
    {"avatarFaceEdit", nullptr, nullptr},
    {"avatarFashionEdit", nullptr, avatar::kFashionEditor},
    {"RegisterAndLogOut", nullptr, nullptr},
};

ui::PageView newSettingsPage(App& app, const Group& view, const char* titleKey, std::string icon,
                             double titleSize = 34, double titleShift = 0) {
  return ui::newPageView(app, {.group = view,
                               .title = tr(app, titleKey),
                               .icon = std::move(icon),
                               .titleSize = titleSize,
                               .titleShift = titleShift});
}

// The title size of the hub and of the social, microphone and interest pages.
constexpr double kPageTitleSize = 40;

void openScene(App& app, const char* page) {
  app.get<core::SceneLibrary>().gotoScene(page, {}, Effect::fromRight, sceneTimer[0]);
}

}  // namespace

void SettingManagePage::createScene(const Json& /*params*/) {
  const ui::PageView page =
      newSettingsPage(app_, view(), "Settings", "Images/settings/Settings.png", kPageTitleSize);
  const ScrollView scrollView(page.content, {.frame = page.body});
  double y = 0;
  for (const HubRow& row : kRows) {
    const Action action = [this, row] {
      if (row.screen) app_.get<core::Vxanalysis>().session(row.screen);
      const std::string_view key = row.str;
      if (key == "AccountSettings") {
        app_.get<core::Vxanalysis>().event({.name = "D0401"});
        return users::createProfilePage(app_);
      }
      if (key == "avatarFaceEdit") return users::editFace(app_);
      if (key == "RegisterAndLogOut") {
        account::openLoginPage(app_, [this] { back_.run(); });
        return;
      }
      openScene(app_, row.page);
    };
    const ui::RectButton button = ui::newRect(app_, {.group = scrollView.content(),
                                                     .frame = {0, y, W, kRowHeight},
                                                     .pushedColor = ui::kPaleGreen,
                                                     .action = action});
    button.newImage("Images/settings/" + std::string(row.str) + ".png")
        .at(Anchor::center, {56, kRowHeight / 2});
    button.newText({tr(app_, row.str), 28, ui::kTextColor})
        .at(Anchor::centerLeft, {100, kRowHeight / 2});
    button.newRect({0, kRowHeight - 2, W, 2}, ui::kBackground);
    y += kRowHeight;
  }
  scrollView.setContentLength(y);
}

void SettingManagePage::enterScene(const Json& /*params*/) {
  app_.get<contracts::Postcells>().playStop();
  back_ = app_.get<core::SceneLibrary>().enterPage(visit(), {kSettingManagePage});
  app_.get<core::Analytics>().logEvent("settingManagePage");
}

void SettingManagePage::exitScene() { app_.get<contracts::Postcells>().playStop(); }

void SocialSettingPage::createScene(const Json& /*params*/) {
  const ui::PageView page =
      newSettingsPage(app_, view(), "SnsSettings", "Images/settings/SnsTitle.png", kPageTitleSize);
  for (const Sns sns : {Sns::facebook, Sns::twitter}) {
    const int side = sns == Sns::facebook ? 0 : 1;
    toggles_[side] = page.content.newGroup().at({W / 4 + side * W / 2, page.body.y + 220});
    drawToggle(sns);
  }
}

void SocialSettingPage::enterScene(const Json& /*params*/) {
  app_.get<core::SceneLibrary>().enterPage(visit(), {kSocialSettingPage});
  app_.get<core::Analytics>().logEvent("socialSettingPage");
  app_.get<core::Vxanalysis>().event({.name = "D0101", .status1 = app_.deviceID});
}

// The toggle shows what the account has, and changes only when the connection has changed.
void SocialSettingPage::drawToggle(Sns sns) {
  const Group toggle = toggles_[sns == Sns::facebook ? 0 : 1];
  toggle.removeChildren();
  auto& sharing = app_.get<contracts::Sharing>();
  const bool connected = sharing.connectCheck(sns);
  const std::string name = sns == Sns::facebook ? "facebook" : "twitter";
  const Action tapped = [this, sns, connected] {
    const bool facebook = sns == Sns::facebook;
    const char* code = connected ? (facebook ? "D0103" : "D0105") : (facebook ? "D0102" : "D0104");
    app_.get<core::Vxanalysis>().event({.name = code, .status1 = app_.deviceID});
    const Action redraw = [this, sns] { drawToggle(sns); };
    auto& sharing = app_.get<contracts::Sharing>();
    const Lifetime owner = toggles_[0].lifetime();
    connected ? sharing.unconnect(owner, sns, redraw) : sharing.connect(owner, sns, redraw);
  };
  ui::createObject2(app_,
                    {.group = toggle,
                     .image = "Images/settings/" + name + (connected ? "On.png" : "Off.png"),
                     .position = {-kToggleSize.width / 2, -kToggleSize.height / 2},
                     .action = tapped},
                    kToggleSize);
  toggle
      .newText({tr(app_, connected ? "Connected_2" : "Connect"), 28,
                connected ? ui::kDarkGreen : kOffColor, true})
      .at(Anchor::center, {0, kToggleSize.height / 2 + 40});
}

void RecordSettingPage::createScene(const Json& /*params*/) {
  // In Japanese the title and its icon stand 40 left of the middle.
  const bool japanese = app_.isLanguage.empty() || app_.isLanguage == "ja";
  const ui::PageView page =
      newSettingsPage(app_, view(), "MicrophoneSettings", "Images/icon/recordSetting.png",
                      kPageTitleSize, japanese ? -40 : 0);
  app_.get<core::SceneLibrary>().saveScene({kRecordSettingPage});
  recording::newRecordSettingView(app_, page.content);
}

void RecordSettingPage::enterScene(const Json& /*params*/) {
  app_.get<core::Analytics>().logEvent("recordSettingPage");
  // The record buttons, home's among them, follow the mode that the page leaves in the file.
  app_.get<core::BackLibrary>().save(visit(), [&app = app_] {
    app.get<recording::RecButton>().changeBtn();
    app.get<core::SceneLibrary>().goScene();
  });
}

void GenreSettingPage::createScene(const Json& /*params*/) {
  const ui::PageView page = newSettingsPage(app_, view(), "YourInterests",
                                            "Images/settings/YourInterests.png", kPageTitleSize);
  app_.get<core::SceneLibrary>().saveScene({kGenreSettingPage});
  const Group holder = page.content.newGroup().at({0, page.body.y + 60});
  grid_ = holder.attach<account::GenreSettingView>(app_, holder,
                                                   account::GenreSettingView::Type::update,
                                                   app_.userInfoData.id, app_.userInfoData.token);
}

void GenreSettingPage::enterScene(const Json& /*params*/) {
  app_.get<core::Analytics>().logEvent("genreSettingPage");
  app_.get<core::BackLibrary>().save(visit(), [this] {
    // Before the stored choice has come, a save would blank it.
    if (grid_ && grid_->loaded()) grid_->complete([](bool) {});
    app_.get<core::SceneLibrary>().goScene();
  });
}

}  // namespace vx::notifications
