#include "core/start_user_info.h"

#include "contracts/account.h"
#include "contracts/notifications.h"
#include "core/set_user_info.h"

namespace vx::core {
namespace {

bool holdsSession(const Json& profile) {
  return profile["uid"].id<UserId>() && !profile["token"].textOr().empty();
}

}  // namespace

bool StartUserInfo::store(const Json& profile) {
  return holdsSession(profile) &&
         app_.files().writeText(app_.config.userInfoDataFile, profile.dump());
}

void StartUserInfo::request() {
  const auto stored = app_.files().readText(app_.config.userInfoDataFile);
  const Json profile = Json::parse(stored.value_or(""));
  if (!holdsSession(profile)) {
    if (stored) reportBrokenFile();
    app_.scenes().gotoScene("firstEdit");
    return;
  }

  app_.get<SetUserInfo>().set(profile);
  app_.get<Vxnetwork>().networkRequest2(
      app_.lifetime(),
      {.url = "/users/customer_info.php",
       .fields = userFields(app_, {{"country", app_.isCountry}, {"device_id", app_.deviceID}}),
       .listener = [this](const ServerReply& reply) { profileArrived(reply); }});
  app_.scenes().gotoScene("home");
}

void StartUserInfo::profileArrived(const ServerReply& reply) {
  UserInfoData& user = app_.userInfoData;
  // A reply that is not this user's profile must not replace the stored session.
  if (reply.failed() || reply["profile"]["uid"].id<UserId>() != user.id) return;
  if (reply["suspension"].truthy()) {
    app_.get<contracts::Notifications>().pollingStop();
    app_.get<contracts::Account>().showFrozenNotice();
  }

  Json profile = reply["profile"].with("token", user.token);
  // Pictures that were uploaded last time, and that the server may not name yet.
  if (const auto header = app_.files().readText(user.file("userHeadderUrl.txt"))) {
    profile = profile.with("userbackground_url", *header);
  }
  app_.files().deleteDocument(user.file("userHeadderUrl.txt"));
  app_.files().deleteDocument(user.file("userIconUrl.txt"));

  store(profile);
  app_.get<SetUserInfo>().set(profile);
  onProfile(reply);
}

void StartUserInfo::reportBrokenFile() {
  app_.get<Vxnetwork>().networkRequest2(
      app_.lifetime(),
      {.url = "/error/init.php", .fields = {{"code", "EA01"}, {"device_id", app_.deviceID}}});
  app_.files().deleteDocument(app_.config.userInfoDataFile);
}

}  // namespace vx::core
