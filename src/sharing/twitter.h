// The older Twitter client, which does the whole authorisation on the device, keeps the access
// token in the secret store and tweets straight to the service. The live connection is the
// server's (TwitterManeger); nothing in the app calls this one.
#pragma once

#include <optional>
#include <string>

#include "contracts/app.h"
#include "platform/oauth_client.h"
#include "ui/sheet.h"

namespace vx::sharing {

// Whoever asked hears the outcome here, while its owner lasts.
struct TwitterDelegate {
  Lifetime owner;
  Action twitterLogin;    // authorised
  Action twitterCancel;   // the user refused
  Action twitterFailed;   // no credentials, no request token, no access token, or a refused tweet
  Action twitterSuccess;  // the tweet was accepted
  Action twitterLogout;
};

class Twitter {
 public:
  explicit Twitter(App& app);

  // Authorises the app unless a token is stored; then nothing happens and nobody is told.
  void twitterLogin(TwitterDelegate delegate);
  // Tweets with the stored token, or authorises first (the message then waits for a later call).
  void tweet(TwitterDelegate delegate, std::string message);
  void twitterLogout(TwitterDelegate delegate);

  bool writeAccessToken(const std::string& token, const std::string& secret);
  // From the secret store, or else from the older token file "token,secret".
  bool readAccessToken();

  const std::string& accessToken() const { return accessToken_; }
  const std::string& accessTokenSecret() const { return accessTokenSecret_; }

 private:
  void authorise();
  void openPage(const std::string& url);
  bool shouldLoad(const std::string& url);
  bool isCallback(std::string_view url) const;
  void finishAuthorisation(const std::string& verifier);
  void report(const std::map<std::string, std::string>& account);
  void sendTweet();
  void call(Action TwitterDelegate::*callback) const;
  std::string endpoint(std::string_view path) const;

  App& app_;
  oauth::Client client_;
  TwitterDelegate delegate_;
  std::optional<std::string> message_;  // of the tweet that started the authorisation
  std::string accessToken_;
  std::string accessTokenSecret_;
  oauth::TokenPair requestToken_;
  ui::Sheet page_;
  Scope scope_;
};

}  // namespace vx::sharing
