#include "store/ads/zmira_ads.h"

#include "core/library.h"
#include "core/links.h"
#include "platform/display/native_views.h"

namespace vx::store {
namespace {

constexpr double kWallTime = 200;
constexpr double kAffiliateTime = 230;
constexpr double kAffiliateSmallest = 0.1;
constexpr Color kAffiliateDim = Color::grey(0, 220);
constexpr Point kCloseButton{W - 110, 80};
constexpr Size kCloseArea{90, 90};

ui::Motion motionFrom(const std::string& direction) {
  if (direction == "left") return ui::Motion::fromLeft;
  if (direction == "top") return ui::Motion::fromTop;
  if (direction == "bottom") return ui::Motion::fromBottom;
  return ui::Motion::fromRight;
}

}  // namespace

std::string ZmiraAds::urlOf(const std::string& slot) const {
  const auto found = urls_.find(slot);
  return found == urls_.end() ? std::string() : found->second;
}

void ZmiraAds::show(const std::string& slot) {
  if (slot == "wall") return showVxWall();
  if (slot == "affiliate") return showAffiliate();
  if (slot.empty()) return core::programmingError(app_, "ads_typeを指定して下さい");
  core::programmingError(app_, "ads_typeが対応していません: " + slot);
}

void ZmiraAds::showVxWall(const std::string& direction) {
  const std::string url = urlOf("wall");
  if (url.empty() || wall_) return;
  // It is over once it has slid back out, or at once when it leaves for the store.
  wall_ = ui::Sheet(app_, {.motion = motionFrom(direction),
                           .time = kWallTime,
                           .easeIn = Easing::inQuad,
                           .onClosed = [this] { closed("wall"); }});
  wall_.group().newRect(app_.screen(), kWhite).swallowInput();
  newWebView(wall_.group(),
             {.frame = app_.screen(),
              .url = url,
              .shouldLoad = [this](const std::string& link) { return followWall(link); },
              // A wall that cannot be had must not cover the app.
              .onFailed = [this](const std::string&) { wall_.close(); }});
  dispatchEvent({.name = "wall", .type = "zmiraAds", .phase = "showed"});
}

bool ZmiraAds::followWall(const std::string& url) {
  if (url == urlOf("wall")) return true;
  if (core::mentions(url, "store")) {
    app_.get<core::Links>().openURL(url);
    wall_.remove();
    return false;
  }
  if (core::mentions(url, "close")) {
    wall_.close();
    return false;
  }
  return true;
}

void ZmiraAds::showAffiliate(const AffiliateOption& option) {
  const std::string url = option.url.empty() ? urlOf("affiliate") : option.url;
  if (url.empty() || affiliate_) return;
  const Point center{option.place.x.value_or(W / 2), option.place.y.value_or(app_.H / 2 + 50)};
  const Rect frame = Rect::around(
      center, {option.place.width.value_or(W - 80), option.place.height.value_or(app_.H - 240)});
  // Only the dim fades in, while the page grows; the picture and the close button stand at once.
  affiliateClosing_ = false;
  affiliate_ =
      ui::Sheet(app_, {.motion = ui::Motion::none, .filter = std::nullopt, .backEntry = false});
  affiliateBack_ =
      app_.get<core::BackLibrary>().save(affiliate_.lifetime(), [this] { removeAffiliate(); });
  const Group popup = affiliate_.group();
  affiliateDim_ = popup.newRect(app_.screen(), kAffiliateDim);
  affiliateDim_.swallowInput();
  affiliateDim_.faded(0).transitionTo({.time = kAffiliateTime, .alpha = 1});
  popup.newImage("Plugin/ads/Images/bg.jpg").at(app_.screen().center());
  popup.newImage("Plugin/ads/Images/closeIcon.png").at(kCloseButton);
  popup.newHitArea(Rect::around(kCloseButton, kCloseArea)).onTap([this] { removeAffiliate(); });
  affiliatePage_ = popup.newGroup().at(frame.center());
  affiliatePage_.setScale(kAffiliateSmallest);
  affiliatePage_.transitionTo(
      {.time = kAffiliateTime, .xScale = 1, .yScale = 1, .easing = Easing::outBack});
  newWebView(affiliatePage_, {.frame = Rect::around({}, frame.size()),
                              .url = url,
                              .shouldLoad =
                                  [this, url](const std::string& link) {
                                    return link == url || followAffiliate(link);
                                  },
                              .onFailed = [this](const std::string&) { removeAffiliate(); }});
  dispatchEvent({.name = "affiliate", .type = "zmiraAds", .phase = "showed"});
}

void ZmiraAds::removeAffiliate() {
  if (!affiliate_ || affiliateClosing_) return;
  affiliateClosing_ = true;
  affiliateBack_.remove();
  closed("affiliate");
  const ui::Sheet popup = affiliate_;
  popup.group().newRect(app_.screen(), kClear).swallowInput();  // nothing in it answers any more
  affiliateDim_.transitionTo({.time = kAffiliateTime, .alpha = 0});
  affiliatePage_.cancelTransitions();
  affiliatePage_.transitionTo({.time = kAffiliateTime,
                               .xScale = kAffiliateSmallest,
                               .yScale = kAffiliateSmallest,
                               .easing = Easing::inBack,
                               .onComplete = [popup] { popup.remove(); }});
}

bool ZmiraAds::followAffiliate(const std::string& url) {
  if (core::mentions(url, "product")) {
    app_.get<core::Links>().openURL(url);
    removeAffiliate();
    return false;
  }
  if (core::mentions(url, "close")) {
    removeAffiliate();
    return false;
  }
  return true;
}

}  // namespace vx::store
