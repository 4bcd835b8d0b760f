#include "store/ads/vxads.h"

#include "core/library.h"
#include "core/links.h"
#include "core/translations.h"
#include "core/vxnetwork.h"
#include "platform/display/native_views.h"
#include "store/ads/affiliate_view.h"
#include "store/transaction.h"
#include "ui/btn.h"
#include "ui/loading.h"
#include "ui/response_popup.h"
#include "ui/sheet.h"
#include "ui/userimage.h"

namespace vx::store {
namespace {

constexpr int kHighestCount = 99999;
constexpr double kLoadingTop = 120;
constexpr double kSpaceIconY = 420;
constexpr Point kTimelineBackground{97, 0};
constexpr Point kTimelineButtonOffset{20, 26};
constexpr double kTimelineIconX = 65;
constexpr double kTimelineIconRise = 47;
constexpr double kWallTime = 200;

}  // namespace

Vxads::Vxads(App& app) : AdHub(app) {
  addEventListener(app.lifetime(), [this](const AdsEvent& event) { adsListener(event); });
}

Group Vxads::newAdsCard(const Group& parent, Rect frame) {
  const Group card = parent.newGroup();
  const Image background =
      card.newImage("Images/ads/tl_ads_bg.png").at(Anchor::topCenter, frame.at(Anchor::topCenter));
  background.swallowInput();
  addRewardButton(card, "Images/ads/tl_ads_btn.png",
                  background.bounds().center() + kTimelineButtonOffset);
  return card;
}

Vxads::TimelineCell Vxads::showTimelineList(const Group& parent, const std::string& imageUrl) {
  const Group cell = parent.newGroup();
  const Image background =
      cell.newImage("Images/ads/tl_ads_bg.png").at(Anchor::topLeft, kTimelineBackground);
  background.swallowInput();
  const Rect bounds = background.bounds();
  addRewardButton(cell, "Images/ads/tl_ads_btn.png", bounds.center() + kTimelineButtonOffset);
  const Point iconCenter{kTimelineIconX, bounds.center().y - kTimelineIconRise};
  const Rect icon = Rect::around(iconCenter, {ui::kIconSize, ui::kIconSize});
  ui::newCircle(app_, {.group = cell, .image_url = imageUrl, .position = icon.at(Anchor::topLeft)});
  return {cell, bounds.height};
}

Group Vxads::showSpaceList(const Group& parent, const std::string& imageUrl) {
  const Group cell = parent.newGroup();
  const Image background = cell.newImage("Images/ads/space_ads_bg.png");
  background.swallowInput();
  const Point center = background.bounds().center();
  addRewardButton(cell, "Images/ads/space_ads_btn.png", center + Point(0, 40));
  const Rect icon = Rect::around({center.x, kSpaceIconY}, {ui::kIconSize, ui::kIconSize});
  ui::newCircle(app_, {.group = cell,
                       .image_url = imageUrl,
                       .position = icon.at(Anchor::topLeft),
                       .notBackground = true});
  return cell;
}

Group Vxads::newAffiliateCell(const Group& parent, const AffiliateItem& item) {
  return newAffiliateView(app_, parent, item);
}

void Vxads::addRewardButton(const Group& card, const char* image, Point center) {
  ui::newPushImage(
      app_, {.group = card, .image = image, .focus = center, .action = newRewardAction(card)});
}

Action Vxads::newRewardAction(const Group& cell) {
  return cell.lifetime().guard([this, button = cell.attach<RewardButton>()] {
    button->claimed ? nullItem() : tapRewardBtn(button);
  });
}

void Vxads::tapRewardBtn(const Ref<RewardButton>& button) {
  getTransactionId();
  show("rewardedVideo");
  reward_btn_ = button;
}

void Vxads::nullItem() const { ui::toast(app_, core::tr(app_, "RewardAlreadyGot")); }

void Vxads::getTransactionId() {
  const int count = app_.random().between(0, kHighestCount);
  transaction_id_ = app_.get<Transaction>().newId(count).value_or("-1");
}

void Vxads::adsListener(const AdsEvent& event) {
  if (event.name != "reward") return;
  // The video has ended: the button offers it no more while its claim is out.
  if (reward_btn_) reward_btn_->claimed = true;
  endRewardedVideo();
}

void Vxads::endRewardedVideo() {
  // The server may have spent the token on a claim whose answer was lost. Only that same claim gets
  // the next token then, and it is paid once either way.
  if (!unanswered_ || unanswered_->deal_token != deal_token_) {
    unanswered_ = {deal_token_, transaction_id_};
  }
  const Claim claim = *unanswered_;
  const Group loading =
      ui::loadingModal(app_, {.frame = Rect(0, kLoadingTop, W, app_.H - kLoadingTop)});
  // Nothing was paid, so the button offers its video again.
  const auto unpaid = [this, loading, button = reward_btn_] {
    loading.removeSelf();
    if (button) button->claimed = false;
    ui::toast(app_, core::tr(app_, "RewardFailed"));
  };
  const auto answered = [this, loading, unpaid](const core::ServerReply& reply) {
    if (reply["result"].text()) unanswered_.reset();
    if (!reply.succeeded()) return unpaid();
    loading.removeSelf();
    deal_token_ = reply["deal_token"].textOr();
    ui::responsePopup(app_,
                      {.type = ui::Toast::picture,
                       .text = std::to_string(reply["point"].intOr()) + core::tr(app_, "RewardGot"),
                       .image = "local://Images/store/coin1.png"});
  };
  app_.get<core::Vxnetwork>().request(app_.lifetime(),
                                      {.url = "/ads/rewarded.php",
                                       .fields = {{"uid", app_.userInfoData.id},
                                                  {"token", app_.userInfoData.token},
                                                  {"deal_token", claim.deal_token},
                                                  {"transaction_id", claim.transaction_id}},
                                       .listener = answered,
                                       .gaveUp = unpaid});
}

void Vxads::showVxWall() {
  const ui::Sheet wall(
      app_, {.motion = ui::Motion::fromRight, .time = kWallTime, .easeIn = Easing::inQuad});
  const std::string page = app_.config.urlBase + "/ads/vxwall.php?token=";
  const std::string address = page + core::url_encode(app_.userInfoData.token);
  const auto follow = [this, wall, page](const std::string& url) {
    if (url.starts_with(page)) return true;  // whatever words the server's name or the token hold
    if (core::mentions(url, "store")) {
      if (app_.get<core::Links>().openURL(url)) wall.remove();
      return false;
    }
    if (core::mentions(url, "close")) wall.close();
    return static_cast<bool>(wall);
  };
  const auto failed = [this, wall](const std::string&) {
    wall.close([this] { ui::toast(app_, core::tr(app_, "WebPageFailed")); });
  };
  wall.group().newRect(app_.screen());
  newWebView(wall.group(),
             {.frame = app_.screen(), .url = address, .shouldLoad = follow, .onFailed = failed});
}

}  // namespace vx::store
