#include "sharing/social_library.h"

#include <cctype>

#include "core/library.h"
#include "sharing/facebook_maneger.h"
#include "sharing/twitter_maneger.h"

namespace vx::sharing {
namespace {

constexpr double kTitleSize = 43;

}  // namespace

void SocialLibrary::socialConnectPopup(Lifetime owner, const std::string& network,
                                       Action endAction) {
  if (network == "twitter") {
    app_.get<TwitterManeger>().connect(std::move(owner), std::move(endAction));
  } else if (network == "facebook") {
    app_.get<FacebookManeger>().connect(std::move(owner), std::move(endAction));
  }
}

void SocialLibrary::socialConnectPopup2(Lifetime owner, const std::string& network,
                                        Action endAction) {
  page_.sheet.remove();
  network_ = network;
  endAction_.set(std::move(owner), std::move(endAction));
  page_ = ui::newWebPageView(
      app_, network,
      app_.config.urlBase + "/account/oauth/" + core::url_encode(network) +
          "?is_signup_check=0&uid=" + app_.userInfoData.id.text(),
      [this](const std::string& url) { return shouldLoad(url); }, kTitleSize);
}

bool SocialLibrary::shouldLoad(const std::string& url) {
  if (!page_.sheet) return false;
  const Vxconfig& config = app_.config;
  if (url.starts_with(config.urlBase + "/account/oauth/callback.php")) {
    // From here on the page ends by itself; only the back key still leaves it.
    page_.page.titleBarGroup.backButton.removeSelf();
    return true;
  }
  if (network_ == "twitter" && url.find("denied") != std::string::npos) {
    page_.sheet.close();
    return false;
  }
  if (config.oauthDonePrefix.empty() || !url.starts_with(config.oauthDonePrefix)) return true;

  std::string result;
  if (const auto at = url.find("result="); at != std::string::npos) {
    for (std::size_t i = at + 7; i < url.size() && std::isalnum(static_cast<unsigned char>(url[i]));
         ++i) {
      result += url[i];
    }
  }
  page_.sheet.close();
  if (result == "connect") {
    app_.files().createDirectory(app_.userInfoData.id.text());
    endAction_.runOnce();
  }
  return false;
}

}  // namespace vx::sharing
