#include "sharing/invite_page_model.h"

#include <algorithm>

#include "core/library.h"
#include "core/links.h"
#include "core/session.h"
#include "sharing/share_model.h"
#include "ui/loading.h"

namespace vx::sharing {

std::optional<SnsFriendRecord> SnsFriendRecord::read(const Json& json, Sns type) {
  const auto uid = json["uid"].id<UserId>();
  if (!uid) return std::nullopt;
  return SnsFriendRecord{.uid = uid,
                         .username = json["username"].textOr(),
                         .userimage = json["userimage"].textOr(),
                         .alias = json["alias"].textOr(),
                         .sub_icon = SubIcon::read(json["sub_icon"]),
                         .check = type == Sns::facebook,
                         .type = type};
}

InvitePageModel::InvitePageModel(App& app) : app_(app) {
  // The friends and choices are the account's: the next user must not invite them.
  app.get<core::Session>().logoutActions.add(app.lifetime(), [this] { clear(); });
}

void InvitePageModel::clear() {
  insentiveData.reset();
  twitterData = {};
  facebookData = {};
  inviteMember = {};
  stopReload = false;
}

void InvitePageModel::getBanner(Lifetime owner, const char* path, LayoutListener onDone) {
  const auto onReply = [this, onDone](const core::ServerReply& reply) {
    if (!reply.json.isObject()) return;
    insentiveData = reply["src"].dump();
    if (onDone) onDone(*insentiveData);
  };
  app_.get<core::Vxnetwork>().networkRequest2(
      std::move(owner), {.url = path, .fields = core::userFields(app_), .listener = onReply});
}

void InvitePageModel::getInvitePageData(Lifetime owner, LayoutListener onDone) {
  getBanner(std::move(owner), "/page/invite_page.php", std::move(onDone));
}

void InvitePageModel::getNoCodeInvitePageData(Lifetime owner, LayoutListener onDone) {
  getBanner(std::move(owner), "/page/invite_page_nocode_area.php", std::move(onDone));
}

void InvitePageModel::sendLine() const {
  app_.get<core::Links>().openURL(app_.config.urlBase +
                                  "/share/invite_line.php?uid=" + app_.userInfoData.id.text() +
                                  "&token=" + core::queryValue(app_.userInfoData.token));
}

void InvitePageModel::fbApprequest() const { app_.get<ShareModel>().apprequest(); }

void InvitePageModel::restartTwitterUsers() {
  twitterData.users.clear();
  twitterData.next_cursor.reset();
  stopReload = false;
}

void InvitePageModel::getTwitterUsers(Lifetime owner, Action onDone) {
  if (stopReload) return ui::removeLoadingModal(app_);
  core::Fields fields = core::userFields(app_);
  if (twitterData.next_cursor) fields.push_back({"next_cursor", *twitterData.next_cursor});
  const auto onReply = [this, onDone](const core::ServerReply& reply) {
    if (!reply.json.isObject()) return;
    twitterData.now_users.clear();
    for (const Json& user : reply["users"].items()) {
      auto record = SnsFriendRecord::read(user, Sns::twitter);
      if (!record) continue;
      twitterData.now_users.push_back(*record);
      twitterData.users.push_back(*record);
    }
    twitterData.last_id = reply["last_id"];
    // The cursor comes as a number or as text; either way 0 ends the list. So does none, which
    // would only bring the first page again.
    const Json cursor = reply["next_cursor"];
    const Json number = cursor.isText() ? Json::parse(*cursor.text()) : cursor;
    twitterData.next_cursor = cursor.isText() ? *cursor.text() : cursor.dump();
    if (!cursor.exists() || number.number() == 0.0) stopReload = true;
    if (onDone) onDone();
  };
  app_.get<core::Vxnetwork>().networkRequest2(
      std::move(owner),
      {.url = "/friendships/get_twitter_users.php", .fields = fields, .listener = onReply});
}

void InvitePageModel::getFacebookUsers(Lifetime owner, Action onDone) {
  const auto onReply = [this, onDone](const core::ServerReply& reply) {
    if (!reply.json.isObject()) return;
    auto& users = facebookData.users;
    for (const Json& user : reply["users"].items()) {
      auto record = SnsFriendRecord::read(user, Sns::facebook);
      const auto held = [&](const SnsFriendRecord& other) { return other.uid == record->uid; };
      if (record && std::ranges::none_of(users, held)) users.push_back(*record);
    }
    facebookData.last_id = reply["last_id"];
    if (onDone) onDone();
  };
  app_.get<core::Vxnetwork>().networkRequest2(std::move(owner),
                                              {.url = "/friendships/get_facebook_users.php",
                                               .fields = core::userFields(app_),
                                               .listener = onReply});
}

void InvitePageModel::send(Lifetime owner, SendListener onDone) {
  std::vector<Json> chosen;
  for (const auto& [uid, on] : inviteMember.twitter) {
    if (on) chosen.push_back(Json::parse(uid.text()));
  }
  if (chosen.empty()) {
    if (onDone) onDone(nullptr);
    return;
  }
  const auto onReply = [onDone](const core::ServerReply& reply) {
    if (onDone) onDone(&reply);
  };
  app_.get<core::Vxnetwork>().networkRequest2(
      std::move(owner),
      {.url = "/share/invite_twitter.php",
       .fields = core::userFields(app_, {{"target_uid", Json::array(chosen).dump()}}),
       .listener = onReply});
}

}  // namespace vx::sharing
