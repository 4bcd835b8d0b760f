#include "sharing/share_model.h"

#include "core/library.h"
#include "core/links.h"
#include "core/session.h"
#include "core/set_user_info.h"
#include "core/translations.h"
#include "core/vxanalysis.h"
#include "sharing/facebook_maneger.h"
#include "sharing/twitter_maneger.h"
#include "sharing/vx_text_field.h"
#include "ui/menu.h"

namespace vx::sharing {
namespace {

constexpr double kLineEndDelay = 300;

std::optional<std::string> statusOf(const ShareOptions& options) {
  return options.status ? std::optional(std::to_string(options.status)) : std::nullopt;
}

std::optional<ui::Toast> toastFor(const SharePost& share) {
  if (share.twitter) return share.facebook ? ui::Toast::sharedBoth : ui::Toast::sharedTwitter;
  return share.facebook ? std::optional(ui::Toast::sharedFacebook) : std::nullopt;
}

}  // namespace

ShareModel::ShareModel(App& app) : app_(app) {
  app.get<core::Session>().logoutActions.add(app.lifetime(), [this] { default_comment.reset(); });
}

Lifetime ShareModel::session() const { return app_.get<core::Session>().lifetime(); }

void ShareModel::setTemplates(const Json& templates) {
  default_comment.reset();
  if (!templates.isObject()) return;
  default_comment.emplace();
  for (const auto& [type, value] : templates.members()) {
    if (const auto text = value.text()) default_comment->emplace(type, *text);
  }
}

std::optional<std::string> ShareModel::createDefaultCommet(const ShareOptions& options) const {
  if (options.type.empty()) return std::nullopt;
  if (!default_comment) {
    return core::tr(app_, "ShareFixed_1") + ' ' + app_.config.infoSiteUrl + " / " +
           core::tr(app_, "ShareFixed_2");
  }
  const auto found = default_comment->find(options.type);
  if (found == default_comment->end()) return std::nullopt;

  std::string tags;
  for (const std::string& tag : options.tag) tags += " #" + tag;
  const std::pair<std::string_view, std::string_view> placeholders[] = {
      {"@space_name", options.space_name},
      {"@space_url", options.space_url},
      {"@playlist_name", options.playlist_name},
      {"@comment_url", options.comment_url},
      {"@tag", tags},
      {"@invite_code", app_.userInfoData.inviteCode},
      {"@username", app_.userInfoData.username}};
  std::string text = found->second;
  for (const auto& [name, value] : placeholders) text = core::replaceAll(text, name, value);
  return text;
}

bool ShareModel::connectCheck(Sns sns) const {
  if (sns == Sns::twitter) return app_.userInfoData.connectTwitter;
  return sns == Sns::facebook && app_.userInfoData.connectFacebook;
}

void ShareModel::connect(Lifetime owner, Sns sns, Action endAction) {
  if (sns == Sns::twitter) {
    app_.get<TwitterManeger>().connect(std::move(owner), std::move(endAction));
    app_.get<core::Vxanalysis>().session("connect_twitter");
  } else if (sns == Sns::facebook) {
    app_.get<FacebookManeger>().connect(std::move(owner), std::move(endAction));
    app_.get<core::Vxanalysis>().session("connect_facebook");
  }
}

void ShareModel::whenConnected(Lifetime owner, Sns sns, const Action& action) {
  if (connectCheck(sns)) return action();
  connect(std::move(owner), sns, [this, sns, action] {
    if (connectCheck(sns)) action();
  });
}

void ShareModel::unconnect(Lifetime owner, Sns sns, Action endAction) {
  if (sns == Sns::line) return;
  const bool twitter = sns == Sns::twitter;
  const auto fail = [this] { announce({.text = core::tr(app_, "FailedToDisconnectSns")}); };
  const auto onReply = [=, this](const core::ServerReply& reply) {
    if (!reply.succeeded()) return fail();
    (twitter ? app_.userInfoData.connectTwitter : app_.userInfoData.connectFacebook) = false;
    app_.get<core::SetUserInfo>().reload();
    announce({twitter ? ui::Toast::twitterDisconnected : ui::Toast::facebookDisconnected});
    if (owner && endAction) endAction();
  };
  app_.get<core::Vxnetwork>().networkRequest2(
      session(), {.url = "/account/disconnect_sns.php",
                  .fields = core::userFields(app_, {{"type", twitter ? "twitter" : "facebook"}}),
                  .listener = onReply,
                  .gaveUp = fail});
}

void ShareModel::post(const SharePost& share) {
  if (share.line) return openLine(share);
  const auto flag = [](bool set) { return set ? std::optional(1) : std::nullopt; };
  send("/share/post.php",
       {{"type", share.type},
        {"postTwitter", flag(share.twitter)},
        {"postFacebook", flag(share.facebook)},
        {"sub_status", share.sub_status},
        {"status", share.status},
        {"message", share.comment}},
       toastFor(share), share.endAction);
}

void ShareModel::invite(Sns sns_type, Action endAction) {
  if (sns_type == Sns::line) return;
  send(sns_type == Sns::twitter ? "/share/invite_twitter.php" : "/share/invite_facebook.php",
       {{"type", "closespace_invite"}}, ui::Toast::sharedBoth, std::move(endAction));
}

void ShareModel::send(std::string url, const core::Fields& fields, std::optional<ui::Toast> toast,
                      Action endAction) {
  const auto fail = [this] { announce({.text = core::tr(app_, "FailedToShare")}); };
  const auto onReply = [=, this](const core::ServerReply& reply) {
    if (reply.failed()) return fail();
    if (toast) announce({*toast});
    if (endAction) endAction();
  };
  app_.get<core::Vxnetwork>().networkRequest2(session(), {.url = std::move(url),
                                                          .fields = core::userFields(app_, fields),
                                                          .listener = onReply,
                                                          .gaveUp = fail});
}

void ShareModel::openLine(const SharePost& share) {
  using core::queryValue;
  // The message goes in as a form value; the rest stays as it is unless it could change the query.
  std::string url = app_.config.urlBase + "/share/line_share.php?type=" + queryValue(share.type) +
                    "&uid=" + app_.userInfoData.id.text() +
                    "&token=" + queryValue(app_.userInfoData.token);
  if (share.status) url += "&status=" + queryValue(*share.status);
  if (share.comment) url += "&message=" + core::url_encode(*share.comment);
  if (!app_.get<core::Links>().openURL(url)) {
    return announce({.text = core::tr(app_, "NoBrowser")});
  }
  if (share.endAction) app_.timers().performWithDelay(session(), kLineEndDelay, share.endAction);
}

void ShareModel::createMenu(const ShareOptions& options) {
  const auto text = createDefaultCommet(options);
  const auto edit = [&](Sns sns) -> Action {
    return [=, this] {
      sharePopup({.type = options.type, .status = options.status, .sns = sns}, text);
    };
  };
  const SharePost line{.type = options.type,
                       .status = statusOf(options).value_or(""),
                       .comment = text,
                       .line = true};
  ui::newMenu(app_, session(),
              {{.str = "Twitter", .action = edit(Sns::twitter)},
               {.str = "Facebook", .action = edit(Sns::facebook)},
               {.str = "LINE", .action = [this, line] { post(line); }}});
}

void ShareModel::sharePopup(const ShareOptions& options, std::optional<std::string> defaultText) {
  if (!options.sns) return;
  const Sns sns = *options.sns;
  const auto postAction = [this, sns, options](const std::string& text) {
    post({.type = options.type,
          .status = statusOf(options),
          .sub_status = statusOf(options),
          .comment = text,
          .twitter = sns == Sns::twitter,
          .facebook = sns == Sns::facebook,
          .endAction = options.endAction});
  };
  whenConnected(session(), sns, [=, this] {
    app_.get<VxTextField>().share(
        sns == Sns::twitter
            ? tweetEditor(app_, defaultText, postAction)
            : EditorOptions{.image = sns, .defaultText = defaultText, .postAction = postAction});
  });
}

void ShareModel::apprequest() {
  whenConnected(session(), Sns::facebook, [this] { app_.get<FacebookManeger>().apprequest(); });
}

void ShareModel::announce(const ui::ToastOptions& toast) {
  if (!toast_) {
    toast_ = ui::responsePopup(app_, toast);
    return;
  }
  toast_.lifetime().onEnd([this, toast, &timers = app_.timers(), session = session()] {
    timers.post(session, [this, toast] { announce(toast); });
  });
}

}  // namespace vx::sharing
