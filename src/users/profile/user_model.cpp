#include "users/profile/user_model.h"

#include "core/downloads.h"
#include "core/library.h"
#include "core/session.h"
#include "core/translations.h"
#include "core/vxnetwork.h"
#include "postcells/vx_voice.h"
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

constexpr auto kPictureMask = "Images/Mask/userpagePostPic.png";

// Adds the downloaded picture to `group`, if it is still there, and hands it on.
void addPicture(App& app, const Group& group, const std::string& url,
                const std::function<void(const Image&)>& place) {
  app.get<core::Downloads>().checkDownload(
      group.lifetime(), url, [group, place](const core::Download& file) {
        if (!file.ok || !group) return;
        if (const Image picture = group.newImage(file.name, file.dir)) place(picture);
      });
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
  if (takesRoomNews_) {
    app_.runtime().dispatchEvent(SetUserInfoEvent{uid, record.status, record});
  }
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

void UserModel::whenKnown(UserId uid, Lifetime owner,
                          const std::function<void(const CachedProfile&, bool)>& draw) {
  if (const CachedProfile* cached = data(uid)) return draw(*cached, false);
  getUserInfo(uid, std::move(owner), [draw](const CachedProfile* profile) {
    if (profile) draw(*profile, true);
  });
}

Group UserModel::image(UserId uid, const Group& parent, bool large) {
  const Group group = parent.newGroup();
  whenKnown(uid, group.lifetime(),
            [this, group, large](const CachedProfile& profile, bool fetched) {
              ui::newCircle(app_, {.group = group,
                                   .image_url = profile.userimage_url,
                                   .size = large ? ui::kLargeIconSize : ui::kIconSize,
                                   .sub_icon = fetched ? profile.sub_icon : std::nullopt});
            });
  return group;
}

Group UserModel::header_image(UserId uid, const Group& parent) {
  const Group group = parent.newGroup();
  whenKnown(uid, group.lifetime(), [this, group](const CachedProfile& profile, bool) {
    addPicture(app_, group, profile.userbackground_url,
               [](const Image& picture) { picture.at(Anchor::topLeft, {}); });
  });
  return group;
}

Group UserModel::large_image(UserId uid, const Group& parent) {
  const Group group = parent.newGroup();
  whenKnown(uid, group.lifetime(), [this, group](const CachedProfile& profile, bool fetched) {
    const std::string& url = profile.userimage_url;
    const bool hasLarge = url.find("-normal.png") != std::string::npos;
    const Point at = fetched ? Point() : Point(W / 2, app_.H / 2);
    addPicture(app_, group, hasLarge ? core::replaceAll(url, "-normal.png", "-large.png") : url,
               [hasLarge, at](const Image& picture) {
                 if (!hasLarge) picture.setScale(W / picture.width());
                 picture.at(Anchor::center, at);
               });
  });
  return group;
}

Group UserModel::setPic(UserId uid, const Group& parent, int n, Point at) {
  const Group group = parent.newGroup();
  const Group maskHolder = group.newGroup();
  const Group pictures = maskHolder.newGroup();
  const auto open = [this, group](const PostPtr& post, bool withHooks) {
    postcells::LargePicOptions hooks;
    if (withHooks) {
      hooks.controllerReply = controllerReply;
      // The viewer tells of a cancel and of a post alike.
      hooks.endedAction = [cancelled = cancelledAction, ended = endedAction] {
        if (cancelled) cancelled();
        if (ended) ended();
      };
    }
    postcells::setComment_picture(app_, group.lifetime(), post, hooks);
  };
  const auto addOne = [this, pictures, open](const PostPtr& post, const std::string& url,
                                             bool withHooks) {
    addPicture(app_, pictures, url, [post, open, withHooks](const Image& picture) {
      picture.at(Anchor::center, {}).onTap([post, open, withHooks] { open(post, withHooks); });
    });
  };
  // The mask stands where the picture does.
  maskHolder.setPosition(at);
  maskHolder.setMask(kPictureMask);

  const CachedProfile* cached = data(uid);
  if (!cached) {
    getUserInfo(uid, group.lifetime(), [addOne](const CachedProfile* profile) {
      if (!profile) return;
      for (const PostPtr& post : profile->pictures) {
        addOne(post, post->sub_status.empty() ? post->status : post->sub_status, false);
      }
    });
    return group;
  }
  if (n < 1 || n > std::ssize(cached->pictures)) {
    group.removeSelf();
    return {};
  }
  const PostPtr& post = cached->pictures[n - 1];
  const bool png = post->status.find(".png") != std::string::npos;
  addOne(post, png ? post->status : post->sub_status, true);
  return group;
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
           [this, icon = fields.userimage_url](const core::ServerReply& reply) {
             // The icon is the profile's only once the server has it: a refused one stays away.
             if (reply.failed()) {
               app_.runtime().dispatchEvent(UpdateProfileEvent{.answered = false});
               return;
             }
             take(app_.userInfoData.userImageUrl, icon);
             app_.runtime().dispatchEvent(UpdateProfileEvent{});
             app_.get<timeline::Timeline>().isReload = true;
           },
       .gaveUp = [this] { app_.runtime().dispatchEvent(UpdateProfileEvent{.answered = false}); }});
}

}  // namespace vx::users
