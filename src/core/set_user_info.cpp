#include "core/set_user_info.h"

namespace vx::core {
namespace {

constexpr double kDefaultRecLimit = 30000;
constexpr double kDeveloperRecLimit = 5000;

}  // namespace

void SetUserInfo::set(const Json& profile) {
  const auto record = ProfileRecord::read(profile);
  if (!record) return;
  UserInfoData& user = app_.userInfoData;
  user.id = record->uid;
  user.token = profile["token"].textOr(user.token);
  user.status = profile["status"].textOr();
  user.username = record->username;
  user.alias = record->alias;
  user.profile = profile["profile"].text();
  user.userImageUrl = record->userimage_url;
  user.userBackgroundUrl = record->userbackground_url;
  user.badge_url = record->badge_url;
  user.sub_icons = record->sub_icons;
  user.tweet = record->tweets_count;
  user.follow = record->follow_count;
  user.follower = record->followers_count;
  user.point = profile["point"].intOr();
  user.inviteCode = profile["invite_code"].textOr();
  user.connectTwitter = profile["connect_twitter"].truthy();
  user.connectFacebook = profile["connect_facebook"].truthy();
  user.lightMode = profile["light_mode"].truthy();
  user.face_edit = profile["face_edit"].truthy();
  user.avata_item_limit = profile["avata_item_limit"].intOr(6);
  user.timelineBg = app_.files().readText(user.file("timelineBg.txt")).value_or("");

  const double limit = profile["rec_limit"].numberOr();
  user.recLimit = limit > 0 ? limit : kDefaultRecLimit;
  if (app_.config.isDeveloped) user.recLimit = kDeveloperRecLimit;
  reload();
}

void SetUserInfo::reload() {
  app_.runtime().dispatchEvent(UserInfoReloadEvent{app_.userInfoData.id});
}

}  // namespace vx::core
