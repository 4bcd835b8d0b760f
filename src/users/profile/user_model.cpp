#include "users/profile/user_model.h"

#include "core/library.h"
#include "core/session.h"
#include "core/translations.h"
#include "core/vxnetwork.h"
#include "timeline/timeline.h"
#include "ui/response_popup.h"
#include "ui/userimage.h"

namespace vx::users {
namespace {

void take(std::string& value, const std::optional<std::string>& given) {
  if (given) value = *given;
}

std::optional<std::string> encoded(const std::optional<std::string>& text) {
  return text ? std::optional(core::url_encode(*text)) : std::nullopt;
}

}  // namespace

UserModel::UserModel(App& app, bool takesRoomNews) : app_(app), takesRoomNews_(takesRoomNews) {
  app.get<core::Session>().logoutActions.add(app.lifetime(), [this] { data_.clear(); });
}

const CachedProfile* UserModel::data(UserId uid) const {
  const auto found = data_.find(uid);
  return found == data_.end() ? nullptr : &found->second;
}

void UserModel::getUserInfo(UserId uid, Lifetime owner,
                            std::function<void(const CachedProfile*)> onDone) {
  const auto done = owner.guard(std::move(onDone));
  const auto store = [this, uid, done](const core::ServerReply& reply) {
    if (auto record = ProfileRecord::read(reply["profile"])) {
      record->uid = uid;
      data_[uid] = {std::move(*record), "", reply["profile"]["profile"].exists()};
    } else {
      data_.erase(uid);
    }
    done(data(uid));
  };
  app_.get<core::Vxnetwork>().request(app_.lifetime(),
                                      {.url = "/users/show.php",
                                       .fields = {{"token", app_.userInfoData.token},
                                                  {"my_uid", app_.userInfoData.id},
                                                  {"country", app_.isCountry},
                                                  {"language", app_.isLanguage},
                                                  {"uid", uid}},
                                       .listener = store});
}

void UserModel::setUserInfo(UserId uid, const UserUpdate& fields) {
  if (!takesRoomNews_ && !data_.contains(uid)) return;
  CachedProfile& record = data_[uid];
  record.uid = uid;
  take(record.status, fields.status);
  take(record.username, fields.username);
  take(record.alias, fields.alias);
  take(record.userimage_url, fields.userimage_url);
  take(record.userbackground_url, fields.userbackground_url);
  take(record.badge_url, fields.badge_url);
  take(record.profile, fields.profile);
  record.hasBio |= fields.profile.has_value();
  if (takesRoomNews_) app_.runtime().dispatchEvent(SetUserInfoEvent{uid, record.status});
}

void UserModel::setFollowing(UserId uid, bool following) {
  if (data_.contains(uid)) data_[uid].following = following;
}

void UserModel::setLoginPush(UserId uid) {
  ui::responsePopup(app_, {.type = ui::Toast::threeLines,
                           .text = core::tr(app_, "LoginPushOn_2"),
                           .tText = core::tr(app_, "LoginPushOn"),
                           .bText = core::tr(app_, "LoginPushOn_3"),
                           .size = 24,
                           .tSize = 29});
  sendLoginPush("/users/set_login_push.php", uid, true);
}

void UserModel::removeLoginPush(UserId uid) {
  sendLoginPush("/users/remove_login_push.php", uid, false);
}

void UserModel::sendLoginPush(const char* path, UserId uid, bool push) {
  const auto mark = [this, uid, push] {
    if (data_.contains(uid)) data_[uid].push = push;
  };
  mark();
  // Marked again, in case a fetch that was already out has brought the old value back.
  app_.get<core::Vxnetwork>().request(app_.lifetime(),
                                      {.url = path,
                                       .fields = {{"token", app_.userInfoData.token},
                                                  {"uid", app_.userInfoData.id},
                                                  {"country", app_.isCountry},
                                                  {"language", app_.isLanguage},
                                                  {"target_uid", uid}},
                                       .listener = [mark](const core::ServerReply&) { mark(); }});
}

std::string UserModel::objSave(const Group& avatar) const {
  const auto seconds = static_cast<std::int64_t>(app_.timers().wallTime());
  const std::string name = "avaterIcon" + std::to_string(seconds) + ".png";
  const Owned<Group> icon = app_.stage().newGroup();
  const Rect window = ui::newImageAvatar(icon, avatar).bounds();
  icon.newRect(window).toBack();
  app_.stage().save(icon, name, Dir::temporary);
  return name;
}

void UserModel::updateUserInfo(const UserUpdate& fields) {
  const auto username = fields.username == "" ? std::nullopt : fields.username;
  UserInfoData& user = app_.userInfoData;
  take(user.username, username);
  take(user.userImageUrl, fields.userimage_url);
  take(user.userBackgroundUrl, fields.userbackground_url);
  if (fields.profile) user.profile = fields.profile;
  app_.get<core::Vxnetwork>().request(
      app_.lifetime(),
      {.url = "/users/update_profile.php",
       .fields = {{"token", user.token},
                  {"uid", user.id},
                  {"language", app_.isLanguage},
                  {"username", encoded(username)},
                  {"userimage_url", fields.userimage_url},
                  {"userbackground_url", fields.userbackground_url},
                  {"profile", encoded(fields.profile)}},
       .listener =
           [this](const core::ServerReply&) {
             app_.runtime().dispatchEvent(UpdateProfileEvent{});
             app_.get<timeline::Timeline>().isReload = true;
           },
       .gaveUp = [this] { app_.runtime().dispatchEvent(UpdateProfileEvent{.answered = false}); }});
}

}  // namespace vx::users
