#include "sharing/twitter.h"

#include "core/library.h"
#include "core/translations.h"
#include "core/vxnetwork.h"
#include "platform/display/native_views.h"
#include "ui/btn.h"
#include "ui/palette.h"

namespace vx::sharing {
namespace {

constexpr auto kTokenKey = "twitterAccessToken";
constexpr auto kSecretKey = "twitterAccessTokenSecret";
constexpr auto kTokenFile = "twitter.txt";

std::string_view withoutQuery(std::string_view url) {
  return url.substr(0, url.find_first_of("?#"));
}

std::string_view queryOf(std::string_view url) {
  const auto mark = url.find('?');
  if (mark == std::string_view::npos) return {};
  url.remove_prefix(mark + 1);
  return url.substr(0, url.find('#'));
}

}  // namespace

Twitter::Twitter(App& app) : app_(app), client_(app.network()) {}

std::string Twitter::endpoint(std::string_view path) const {
  return app_.config.twitterApiUrl + std::string(path);
}

void Twitter::call(Action TwitterDelegate::*callback) const {
  const Action& action = delegate_.*callback;
  if (delegate_.owner && action) Action{action}();
}

bool Twitter::writeAccessToken(const std::string& token, const std::string& secret) {
  accessToken_ = token;
  accessTokenSecret_ = secret;
  const Files& files = app_.files();
  return files.putKeychainValue(kTokenKey, token) && files.putKeychainValue(kSecretKey, secret);
}

bool Twitter::readAccessToken() {
  const Files& files = app_.files();
  if (const auto token = files.getKeychainValue(kTokenKey); token && !token->empty()) {
    accessToken_ = *token;
    accessTokenSecret_ = files.getKeychainValue(kSecretKey).value_or("");
    return true;
  }
  const std::string stored = files.readText(kTokenFile).value_or("");
  if (stored.empty()) return false;
  const std::vector<std::string> fields = core::split(stored, ",");
  accessToken_ = fields[0];
  accessTokenSecret_ = fields.size() > 1 ? fields[1] : "";
  return true;
}

void Twitter::twitterLogin(TwitterDelegate delegate) {
  delegate_ = std::move(delegate);
  message_.reset();
  if (readAccessToken()) return;
  authorise();
}

void Twitter::tweet(TwitterDelegate delegate, std::string message) {
  delegate_ = std::move(delegate);
  message_ = std::move(message);
  if (readAccessToken()) return sendTweet();
  authorise();
}

void Twitter::twitterLogout(TwitterDelegate delegate) {
  delegate_ = std::move(delegate);
  const Files& files = app_.files();
  files.putKeychainValue(kTokenKey, "");
  files.putKeychainValue(kSecretKey, "");
  if (files.checkDocument(kTokenFile)) files.deleteDocument(kTokenFile);
  accessToken_.clear();
  accessTokenSecret_.clear();
  call(&TwitterDelegate::twitterLogout);
}

void Twitter::authorise() {
  const Vxconfig& config = app_.config;
  if (config.consumer_key.empty() || config.consumer_secret.empty()) {
    return call(&TwitterDelegate::twitterFailed);
  }
  scope_.renew();
  const oauth::Credentials consumer{config.consumer_key, config.consumer_secret};
  client_.requestToken(scope_, endpoint("/oauth/request_token"), consumer, config.webURL,
                       [this](const std::optional<oauth::TokenPair>& token) {
                         if (!token) return call(&TwitterDelegate::twitterFailed);
                         requestToken_ = *token;
                         openPage(endpoint("/oauth/authorize") +
                                  "?oauth_token=" + oauth::percentEncode(token->token));
                       });
}

// An authorisation that the user asked for has Twitter's title bar with a way back; one that a
// tweet started fills the screen below the status bar, and only the back key leaves it.
void Twitter::openPage(const std::string& url) {
  page_.remove();
  page_ = ui::Sheet(app_, {.motion = ui::Motion::fromRight, .time = 230});
  const Group group = page_.group();
  group.newRect({0, SH, W, app_.H - SH}, kWhite).swallowInput();
  double top = SH;
  if (!message_) {
    group.newImage("Images/socialSetting/twTitleBar.png")
        .at(Anchor::topLeft, {0, SH})
        .swallowInput();
    ui::createObject(app_, {.group = group,
                            .image = "Images/back_btn.png",
                            .pushed = "Images/BackBtnPushed.png",
                            .position = {0, SH},
                            .action = page_.closer()})
        .named("back");
    top = ui::kTitleBarHeight;
  }
  const Rect frame{0, top, W, app_.H - top};
  newWebView(group,
             {.frame = frame,
              .url = url,
              .shouldLoad = [this](const std::string& address) { return shouldLoad(address); },
              .onFailed =
                  [this, group, frame](const std::string&) {
                    group.newText({core::tr(app_, "WebPageFailed"), 28, ui::kSubTextColor})
                        .at(Anchor::center, frame.center());
                  }});
}

// Only the callback address itself ends the authorisation, so a page cannot end it by naming
// that address somewhere in its own.
bool Twitter::isCallback(std::string_view url) const {
  return !app_.config.webURL.empty() && withoutQuery(url) == withoutQuery(app_.config.webURL);
}

bool Twitter::shouldLoad(const std::string& url) {
  if (!page_ || !isCallback(url)) return true;
  page_.remove();
  const auto answer = oauth::responseToTable(queryOf(url));
  const auto token = answer.find("oauth_token");
  if (token == answer.end()) {
    call(&TwitterDelegate::twitterCancel);
  } else if (token->second != requestToken_.token || !answer.contains("oauth_verifier")) {
    call(&TwitterDelegate::twitterFailed);
  } else {
    finishAuthorisation(answer.at("oauth_verifier"));
  }
  return false;
}

void Twitter::finishAuthorisation(const std::string& verifier) {
  const Vxconfig& config = app_.config;
  const oauth::Credentials consumer{config.consumer_key, config.consumer_secret,
                                    requestToken_.token, requestToken_.tokenSecret};
  client_.accessToken(
      scope_, endpoint("/oauth/access_token"), consumer, verifier,
      [this](const std::string& reply) {
        auto account = oauth::responseToTable(reply);
        if (account["oauth_token"].empty() || account["oauth_token_secret"].empty()) {
          return call(&TwitterDelegate::twitterFailed);
        }
        writeAccessToken(account["oauth_token"], account["oauth_token_secret"]);
        report(account);
        call(&TwitterDelegate::twitterLogin);
      });
}

void Twitter::report(const std::map<std::string, std::string>& account) {
  const auto value = [&account](const char* key) {
    const auto found = account.find(key);
    return found == account.end() ? std::string() : found->second;
  };
  const UserInfoData& user = app_.userInfoData;
  app_.get<core::Vxnetwork>().networkRequest2(app_.lifetime(),
                                              {.url = "/account/post_twitter_info.php",
                                               .fields = {{"token", user.token},
                                                          {"uid", user.id},
                                                          {"language", app_.isLanguage},
                                                          {"tw_token", accessToken_},
                                                          {"tw_secret", accessTokenSecret_},
                                                          {"tw_id", value("user_id")},
                                                          {"tw_name", value("screen_name")}}});
}

void Twitter::sendTweet() {
  const Vxconfig& config = app_.config;
  if (config.consumer_key.empty() || config.consumer_secret.empty()) {
    return call(&TwitterDelegate::twitterFailed);
  }
  const oauth::Credentials credentials{config.consumer_key, config.consumer_secret, accessToken_,
                                       accessTokenSecret_};
  client_.signedRequest(
      scope_, "POST", endpoint("/1.1/statuses/update.json"), {{"status", message_.value_or("")}},
      credentials, [this](const NetworkEvent& reply) {
        const bool accepted = reply.ok() && Json::parse(reply.response)["id_str"].exists();
        call(accepted ? &TwitterDelegate::twitterSuccess : &TwitterDelegate::twitterFailed);
      });
}

}  // namespace vx::sharing
