#include "store/ads/webview_ads.h"

#include <cctype>

#include "core/library.h"
#include "core/links.h"
#include "platform/crypto.h"
#include "platform/device.h"
#include "platform/display/native_views.h"
#include "platform/network.h"

namespace vx::store {
namespace {

constexpr auto kName = "webviewAds";
constexpr double kIconHeight = 140;
constexpr double kBannerHeight = 100;

bool isFullScreen(const std::string& slot) { return slot == "wall" || slot == "interstatial"; }

// The run of letters and digits after `key`; nothing when the key is absent or nothing follows.
std::optional<std::string> valueAfter(const std::string& url, std::string_view key) {
  const auto start = url.find(key);
  if (start == url.npos) return std::nullopt;
  std::string value;
  for (auto i = start + key.size(); i < url.size(); ++i) {
    if (!std::isalnum(static_cast<unsigned char>(url[i]))) break;
    value += url[i];
  }
  if (value.empty()) return std::nullopt;
  return value;
}

}  // namespace

WebviewAds::WebviewAds(App& app) : app_(app) {
  app.runtime().addEventListener<SystemEvent>(app.lifetime(), [this](const SystemEvent& event) {
    const bool back = event.type == SystemEvent::Type::applicationResume ||
                      event.type == SystemEvent::Type::applicationOpen;
    if (back && !event.url.empty()) endedRewardedVideo(event.url);
  });
}

void WebviewAds::init(const std::map<std::string, std::string>& urls) {
  for (auto& [name, slot] : slots_) {
    slot.view.removeSelf();
    slot.sheet.remove();
  }
  slots_.clear();
  for (const auto& [name, url] : urls) slots_[name].url = url;
}

void WebviewAds::prepare(const std::string& slot) {
  if (slot.empty()) return core::programmingError(app_, "ERROR : ads_typeを指定してください");
  const auto found = slots_.find(slot);
  const bool ready = found != slots_.end() && !found->second.url.empty();
  dispatchEvent({.name = kName, .phase = ready ? "prepared" : "fail", .ads_type = slot});
}

std::optional<Rect> WebviewAds::frameOf(const std::string& slot) const {
  const double H = app_.H;
  if (slot == "icon") return Rect(0, H / 2 + 5, W, kIconHeight);
  if (slot == "header") return Rect(0, 0, W, kBannerHeight);
  if (slot == "footer") return Rect(0, H - kBannerHeight, W, kBannerHeight);
  if (isFullScreen(slot)) return Rect(0, 0, W, H);
  return std::nullopt;
}

void WebviewAds::show(const std::string& name, const AdOption& option) {
  const auto found = slots_.find(name);
  if (found == slots_.end() || found->second.url.empty()) return;
  Slot& slot = found->second;
  if (name == "rewardedVideo") return showRewardedVideo(slot.url);
  const std::optional<Rect> usual = frameOf(name);
  const std::optional<Rect> place = usual               ? option.over(*usual)
                                    : option.complete() ? std::optional(option.over({}))
                                                        : std::nullopt;
  if (!place) {
    // The server can name such a slot, so this is no reason to stop.
    return core::vxprint(app_, "ERROR : 座標、サイズが指定されていません: " + name);
  }
  if (isAdHost(app_.config, slot.url) || slot.visible) return;
  slot.option = option;
  open(name, slot, *place);
  dispatchEvent({.name = kName, .phase = "showed", .ads_type = name});
}

void WebviewAds::open(const std::string& name, Slot& slot, Rect frame) {
  slot.visible = true;
  slot.wallMark = false;
  WebViewOptions options{
      .frame = frame,
      .url = slot.url,
      .shouldLoad = [this, name](const std::string& url) { return follow(name, url); },
      .onFailed = [this, name](const std::string& url) { loadFailed(name, url); }};
  if (!isFullScreen(name)) {
    slot.view = (slot.option.group ? slot.option.group : app_.stage().overlay()).newGroup();
    newWebView(slot.view, std::move(options));
    return;
  }
  // Whatever covers the screen can be closed with the back key.
  slot.sheet = ui::Sheet(app_, {.motion = ui::Motion::none, .onClose = [this, name] {
                                  if (const auto found = slots_.find(name); found != slots_.end()) {
                                    found->second.visible = false;
                                  }
                                }});
  newWebView(slot.sheet.group(), std::move(options));
}

void WebviewAds::remove(const std::string& name) {
  if (name.empty()) return core::programmingError(app_, "ERROR : ads_typeを指定して下さい");
  const auto found = slots_.find(name);
  if (found == slots_.end()) return;
  Slot& slot = found->second;
  slot.view.removeSelf();
  slot.sheet.remove();
  slot.visible = false;
}

void WebviewAds::reload(const std::string& name) {
  const auto found = slots_.find(name);
  if (found == slots_.end()) return;
  const AdOption option = found->second.option;
  remove(name);
  show(name, option);
}

bool WebviewAds::follow(const std::string& name, const std::string& url) {
  Slot& slot = slots_.at(name);
  if (url == slot.url) return true;
  if (isAdHost(app_.config, url)) {
    bool closing = false;
    if (core::mentions(url, "wall")) {
      closing = slot.wallMark;
      slot.wallMark = !slot.wallMark;
    } else if (core::mentions(url, "open")) {
      app_.get<core::Links>().openURL(url);
      closing = true;
    }
    if (!closing) return true;
    slot.wallMark = false;
    closeFullScreen();
    return false;
  }
  if (core::mentions(url, "html#")) return true;
  // A tap on an ad leaves the app; the slot shows its own page again.
  app_.get<core::Links>().openURL(url);
  slot.wallMark = false;
  app_.timers().post(app_.lifetime(), [this, name] { reload(name); });
  return false;
}

void WebviewAds::loadFailed(const std::string& name, const std::string& url) {
  slots_.at(name).wallMark = false;
  // A page that could not be had must not cover the app.
  if (isAdHost(app_.config, url) || isFullScreen(name)) closeFullScreen();
}

void WebviewAds::closeFullScreen() {
  for (const char* name : {"wall", "interstatial"}) {
    if (const auto found = slots_.find(name); found != slots_.end()) found->second.sheet.close();
  }
}

bool isAdHost(const Vxconfig& config, const std::string& url) {
  return !config.adHost.empty() && hostOf(url) == config.adHost;
}

void WebviewAds::showRewardedVideo(const std::string& url) {
  if (app_.device().info().platform == PlatformKind::simulator) return;
  const std::string session = randomText(7);
  app_.files().writeText(kSessionFile, session);
  const char* joint = core::mentions(url, "?") ? "&" : "?";
  app_.get<core::Links>().openURL(url + joint + "session=" + session);
}

void WebviewAds::endedRewardedVideo(const std::string& url) {
  const auto solt = valueAfter(url, "solt=");
  const auto hash = valueAfter(url, "hash=");
  const auto session = app_.files().readText(kSessionFile);
  // Deep links come back the same way: without all three there is no video to test.
  if (!solt || !hash || !session || session->empty()) return;
  if (sha256(*session + *solt) == *hash) {
    app_.files().deleteDocument(kSessionFile);
    dispatchEvent({.name = "reward", .type = kName});
  } else {
    dispatchEvent({.name = "failed", .type = kName});
  }
}

}  // namespace vx::store
