#include "notifications/settings/timeline_setting_page.h"

#include "contracts/postcells.h"
#include "core/scene_library.h"
#include "core/services.h"
#include "core/translations.h"
#include "core/vxanalysis.h"
#include "notifications/settings/photo_cutter.h"
#include "platform/display/graphics.h"
#include "timeline/timeline.h"
#include "ui/btn.h"
#include "ui/menu.h"
#include "ui/page_view.h"
#include "ui/response_popup.h"
#include "ui/userimage.h"
#include "users/user_scene.h"

namespace vx::notifications {
namespace {

constexpr double kRowHeight = 115;
constexpr double kRowGap = 10;
constexpr double kPreviewSize = 100;
constexpr auto kDefaultBackground = "Images/background/timeline.jpg";

}  // namespace

void TimelineSettingPage::createScene(const Json& /*params*/) {
  const ui::PageView page = ui::newPageView(app_, {.group = view(),
                                                   .title = core::tr(app_, "TimelineSettings"),
                                                   .icon = "Images/icon/timelineBtn.png"});
  const UserInfoData& user = app_.userInfoData;
  const auto count = [](const std::optional<int>& value) {
    return value ? std::to_string(*value) : std::string("0");
  };
  struct Entry {
    const char* key;
    std::string value;
    Action action;
  };
  // Each list shows the signed-in user, whoever was visited before.
  const auto openList = [this](const char* code, const char* type) {
    return [this, code, type] {
      app_.get<core::Vxanalysis>().event({.name = code});
      app_.G.userListType = type;
      users::openForUser(app_, users::kFollowPage, app_.userInfoData.id);
    };
  };
  const std::vector<Entry> entries{
      {"Voices", count(user.tweet),
       [this] {
         app_.get<core::Vxanalysis>().event({.name = "D0302"});
         users::openForUser(app_, users::kUserTimelinePage, app_.userInfoData.id);
       }},
      {"Following", count(user.follow), openList("D0303", "follow")},
      {"Followers", count(user.follower), openList("D0304", "follower")},
      {"BackgroundSettings", "", [this] { openMenu(); }},
  };
  double y = page.body.y + kRowGap;
  for (const Entry& entry : entries) {
    const ui::RectButton row = ui::newRect(app_, {.group = page.content,
                                                  .frame = {0, y, W, kRowHeight},
                                                  .pushedColor = ui::kPaleGreen,
                                                  .action = entry.action});
    row.newText({core::tr(app_, entry.key), 30, ui::kTextColor})
        .at(Anchor::centerLeft, {40, kRowHeight / 2});
    if (!entry.value.empty()) {
      row.newText({entry.value, 30, ui::kSubTextColor, true})
          .at(Anchor::centerRight, {W - 40, kRowHeight / 2});
    }
    backgroundRowY_ = y;
    y += kRowHeight + kRowGap;
  }
  preview_ = page.content.newGroup();
  page.titleBarGroup.toFront();
}

void TimelineSettingPage::enterScene(const Json& /*params*/) {
  app_.get<contracts::Postcells>().playStop();
  app_.get<core::SceneLibrary>().enterPage(visit(), {kTimelineSettingPage});
  rebuildPreview();
  app_.get<core::Vxanalysis>().event({.name = "D0301"});
  app_.get<core::Vxanalysis>().session("timeline_setting");
  app_.get<core::Analytics>().logEvent("timelineSettingPage");
}

void TimelineSettingPage::exitScene() { app_.get<contracts::Postcells>().playStop(); }

void TimelineSettingPage::rebuildPreview() {
  preview_.removeChildren();
  const UserInfoData& user = app_.userInfoData;
  const bool own = !user.timelineBg.empty();
  ui::newCenterSquare(app_,
                      {.group = preview_,
                       .image_url = own ? user.file(user.timelineBg) : kDefaultBackground,
                       .position = {W - 165, backgroundRowY_ + (kRowHeight - kPreviewSize) / 2},
                       .size = kPreviewSize,
                       .dir = own ? Dir::documents : Dir::resource});
  app_.get<timeline::Timeline>().isReload = true;
}

void TimelineSettingPage::openMenu() {
  std::vector<ui::MenuItem> items;
  if (!app_.userInfoData.timelineBg.empty()) {
    items.push_back({.str = core::tr(app_, "Defaults_2"), .action = [this] { reset(); }});
  }
  items.push_back(
      {.str = core::tr(app_, "TakePhoto"), .action = [this] { pick(MediaSource::camera); }});
  items.push_back({.str = core::tr(app_, "ChooseFromAlbum"),
                   .action = [this] { pick(MediaSource::photoLibrary); }});
  ui::newMenu(app_, visit(), std::move(items));
}

void TimelineSettingPage::pick(MediaSource source) {
  app_.device().pickMedia(visit(), source, [this](const std::optional<std::string>& path) {
    if (!path) return;
    const auto picture = app_.graphics().loadImage(*path);
    if (!picture) return ui::toast(app_, core::tr(app_, "PictureUnreadable")), void();
    preview_.removeChildren();
    photoCutter(app_, {.picture = picture,
                       .aspect = {W, app_.H - ui::kTitleBarHeight},
                       .func = visit().guard([this] {
                         rebuildPreview();
                         app_.get<core::Vxanalysis>().event({.name = "G004"});
                       })});
  });
}

void TimelineSettingPage::reset() {
  UserInfoData& user = app_.userInfoData;
  app_.files().deleteDocument(user.file(user.timelineBg));
  app_.files().deleteDocument(user.file("timelineBg.txt"));
  user.timelineBg.clear();
  rebuildPreview();
}

}  // namespace vx::notifications
