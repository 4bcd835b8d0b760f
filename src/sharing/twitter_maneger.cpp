#include "sharing/twitter_maneger.h"

#include <algorithm>
#include <cctype>

#include "core/library.h"
#include "core/session.h"
#include "core/set_user_info.h"
#include "core/vxnetwork.h"
#include "sharing/vx_text_field.h"
#include "ui/page_view.h"

namespace vx::sharing {
namespace {

// The run of letters and digits that follows `key` in the address, when there is one.
std::optional<std::string> valueAfter(std::string_view url, std::string_view key) {
  const std::size_t at = url.find(key);
  if (at == std::string_view::npos) return std::nullopt;
  url.remove_prefix(at + key.size());
  const auto end = std::ranges::find_if_not(
      url, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
  if (end == url.begin()) return std::nullopt;
  return std::string(url.begin(), end);
}

std::optional<std::string> serverTypeOf(const std::string& type) {
  if (type == "openspace") return type;
  if (type == "my_openspace_comment" || type == "another_openspace_comment") {
    return "openspaceComment";
  }
  if (type == "my_timeline_comment" || type == "another_timeline_comment") return "timelineComment";
  return std::nullopt;
}

}  // namespace

void TwitterManeger::connect(Lifetime owner, Action endAction) {
  loginEndAction_.set(std::move(owner), std::move(endAction));
  login();
}

bool TwitterManeger::login() {
  if (tokenCheck()) return true;
  page_.remove();
  openPage();
  return false;
}

void TwitterManeger::whenConnected(Lifetime owner, const Action& action) {
  if (app_.userInfoData.connectTwitter) return action();
  connect(std::move(owner), [this, action] {
    if (app_.userInfoData.connectTwitter) action();
  });
}

void TwitterManeger::follow(Lifetime owner,
                            std::function<void(const core::ServerReply&)> endAction) {
  const auto send = [this, owner, endAction] {
    const UserInfoData& user = app_.userInfoData;
    app_.get<core::Vxnetwork>().networkRequest2(
        owner, {.url = "/friendships/follow_twitter_account.php",
                .fields = {{"uid", user.id}, {"token", user.token}},
                .listener = [endAction](const core::ServerReply& reply) {
                  if (endAction) endAction(reply);
                }});
  };
  whenConnected(std::move(owner), send);
}

void TwitterManeger::post(const NetworkPost& share) {
  const UserInfoData& user = app_.userInfoData;
  if (!user.connectTwitter) return;
  app_.get<core::Vxnetwork>().networkRequest2(app_.lifetime(),
                                              {.url = "/share/post.php",
                                               .fields = {{"token", user.token},
                                                          {"uid", user.id},
                                                          {"type", share.type},
                                                          {"postTwitter", 1},
                                                          {"status", share.status},
                                                          {"sub_status", share.sub_status},
                                                          {"message", share.msg}}});
}

void TwitterManeger::share(const std::string& type, const std::string& status,
                           const std::optional<std::string>& defaultText) {
  const auto postAction = [this, type = serverTypeOf(type), status](const std::string& text) {
    if (type) post({.type = *type, .status = status, .msg = text});
  };
  whenConnected(app_.get<core::Session>().lifetime(), [=, this] {
    app_.get<VxTextField>().share(tweetEditor(app_, defaultText, postAction));
  });
}

// The address carries the user's id alone: the server asks the user's consent on the page.
void TwitterManeger::openPage() {
  access_token_.reset();
  access_token_secret_.reset();
  page_ = ui::newWebPage(
      app_, "Twitter",
      app_.config.urlBase + "/twitter/getToken.php?uid=" + app_.userInfoData.id.text(),
      [this](const std::string& url) { return shouldLoad(url); });
}

bool TwitterManeger::shouldLoad(const std::string& url) {
  if (!page_) return false;
  // A value, once seen, stays for the rest of this page: the two may come in different addresses.
  if (auto token = valueAfter(url, "oauth_token=")) access_token_ = std::move(token);
  if (auto secret = valueAfter(url, "oauth_token_secret="))
    access_token_secret_ = std::move(secret);

  const Vxconfig& config = app_.config;
  const auto isAt = [&url](const std::string& site) {
    return !site.empty() && url.starts_with(site);
  };
  const bool left = isAt(config.infoSiteUrl) || isAt(config.twitterHomeUrl);
  if (!left && std::ranges::none_of(config.productSiteUrls, isAt)) return true;

  page_.remove();
  if (!left && access_token_ && access_token_secret_) {
    app_.userInfoData.connectTwitter = true;
    app_.get<core::SetUserInfo>().reload();
  }
  loginEndAction_.runOnce();
  return false;
}

std::optional<std::vector<std::string>> split(std::string_view text, std::string_view separator) {
  if (text.empty() || separator.empty()) return std::nullopt;
  const char mark = separator.front();
  std::vector<std::string> fields;
  for (std::size_t at = 0; at < text.size();) {
    if (text[at] == mark) {
      fields.emplace_back();
      ++at;
      continue;
    }
    const std::size_t end = std::min(text.find(mark, at), text.size());
    fields.emplace_back(text.substr(at, end - at));
    at = end + 1;
  }
  return fields;
}

}  // namespace vx::sharing
