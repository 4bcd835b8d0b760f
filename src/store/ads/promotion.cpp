#include "store/ads/promotion.h"

#include "core/links.h"
#include "platform/display/native_views.h"
#include "store/ads/webview_ads.h"

namespace vx::store {

void Promotion::show() {
  if (isVisible_) return;
  popup_ = ui::Sheet(app_, {.motion = ui::Motion::none});
  newWebView(popup_.group(), {.frame = Rect(0, SH, W, app_.H - SH),
                              .url = app_.config.urlBase + kPage,
                              .shouldLoad = [this](const std::string& url) { return follow(url); },
                              .onFailed = [this](const std::string&) { close(); }});
}

bool Promotion::follow(const std::string& url) {
  if (!isAdHost(app_.config, url)) return true;
  if (url.find("wall") != url.npos) {
    // The first visit to the network's wall is the wall itself; the next one is its way out.
    if (!isVisible_) {
      isVisible_ = true;
      return true;
    }
    close();
    return false;
  }
  if (url.find("open") != url.npos) {
    app_.get<core::Links>().openURL(url);
    close();
    return false;
  }
  return true;
}

void Promotion::close() {
  isVisible_ = false;
  popup_.close();
}

}  // namespace vx::store
