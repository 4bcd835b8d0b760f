#include "games/harvest/harbest_view.h"

#include <array>

#include "contracts/ads.h"
#include "core/translations.h"
#include "platform/display/graphics.h"
#include "ui/loading.h"
#include "ui/response_popup.h"

namespace vx::games {
namespace {

constexpr char kMelo[] = "Images/harbest/melo.png";
constexpr char kLoadingName[] = "harbest";
constexpr double kWallFriction = 0.5;
constexpr double kPotionFriction = 0.3;
constexpr double kPush = 1000;
constexpr int kLargestPush = 6;
constexpr Point kBannerAt{386, SH + 60};
constexpr double kCounterReach = 190;
constexpr Color kCounterColor{244, 0, 14};
constexpr double kOutlineCoarseness = 2;

struct AdSlot {
  const char* name;
  bool onAndroid;
};

// The frames of the ad slots around the field.
Rect frameOf(const App& app, std::string_view slot) {
  const double H = app.H;
  if (slot == "header") return {0, SH + 180, 640, 100};
  if (slot == "footer") return {0, H - 170, 640, 100};
  if (slot == "icon_top_left") return {0, SH + 130, 130, 130};
  if (slot == "icon_top_center") return {W / 2 - 40, SH + 130, 130, 130};
  if (slot == "icon_top_right") return {W - 140, SH + 130, 130, 130};
  if (slot == "icon_bottom_left") return {0, H - 130, 130, 130};
  if (slot == "icon_bottom_center") return {W / 2 - 40, H - 130, 130, 130};
  if (slot == "icon_bottom_right") return {W - 120, H - 130, 130, 130};
  if (slot == "icon_middle1_left") return {0, SH + H / 2, 130, 130};
  return {W - 120, SH + H / 2, 130, 130};  // icon_middle1_right
}

constexpr std::array<AdSlot, 10> kShown{{{"header", false},
                                         {"footer", false},
                                         {"icon_top_left", true},
                                         {"icon_top_center", true},
                                         {"icon_top_right", true},
                                         {"icon_bottom_left", true},
                                         {"icon_bottom_center", true},
                                         {"icon_bottom_right", true},
                                         {"icon_middle1_left", true},
                                         {"icon_middle1_right", true}}};
constexpr std::array<const char*, 12> kRemoved{"icon_top_left",
                                               "icon_top_center",
                                               "icon_top_right",
                                               "icon_bottom_left",
                                               "icon_bottom_center",
                                               "icon_bottom_right",
                                               "icon_middle1_left",
                                               "icon_middle2_left",
                                               "icon_middle1_right",
                                               "icon_middle2_right",
                                               "header",
                                               "footer"};

}  // namespace

HarbestView::~HarbestView() = default;

Group HarbestView::create(const Group& parent) {
  const double H = app_.H;
  scope_.renew();
  potion.clear();
  counted_ = app_.userInfoData.point;
  world_ = std::make_unique<PhysicsWorld>(app_.timers());
  group_ = parent.newGroup();
  group_.newImage("Images/harbest/bg.jpg").at(Anchor::bottomCenter, {W / 2, H}).swallowInput();
  for (const Rect wall :
       {Rect(-50, 0, 50, H), Rect(W, 0, 50, H), Rect(0, 150, W, 10), Rect(0, H, W, 10)}) {
    const Shape shape = group_.newRect(wall, kClear);
    shape.setHitTestable(true);
    world_->addBody(shape, {.type = BodyType::staticBody, .friction = kWallFriction, .bounce = 1});
  }
  melo_area_ = group_.newGroup();

  const Group back = group_.newGroup();
  back.newImage("Images/gacha/back.png").at(Anchor::centerLeft, {10, SH + 60});
  back.newHitArea({0, SH + 15, 90, 90}).named("back").onTap([this] {
    dispatchEvent(HarvestBack{});
  });
  group_.newImage("Images/harbest/banner.png").at(Anchor::center, kBannerAt);
  my_melo_ = group_.newText({.text = std::to_string(counted_), .size = 32, .color = kCounterColor})
                 .at(Anchor::centerRight, {kBannerAt.x + kCounterReach, kBannerAt.y - 2});

  const Point buttons{W - 120, app_.osAndroid() ? H - 78 : H - 240};
  reviewBtn = group_.newGroup().at(buttons).hidden();
  reviewBtn.newImage("Images/harbest/review.png").at(Anchor::center, {0, 0}).onTap([this] {
    dispatchEvent(HarvestReviewTap{});
  });
  twitterBtn = group_.newGroup().at(buttons).hidden();
  twitterBtn.newImage("Images/harbest/twitter.png").at(Anchor::center, {0, 0}).onTap([this] {
    dispatchEvent(HarvestTweetTap{});
  });
  dispatchEvent(HarvestChangeStatusFinish{});

  auto& ads = app_.get<contracts::Ads>();
  for (const AdSlot& slot : kShown) {
    if (slot.onAndroid || !app_.osAndroid()) ads.show(slot.name, frameOf(app_, slot.name));
  }
  ui::loadingModal(
      app_,
      {.group = group_, .passTouches = true, .name = kLoadingName, .owner = scope_.lifetime()});

  if (const auto picture = app_.graphics().picture(kMelo)) {
    outline_ = traceOutline(app_.graphics().alphaOf(kMelo), picture->size(), kOutlineCoarseness);
  }
  auto& model = app_.get<HarbestModel>();
  model.addEventListener<HarvestInfoEvent>(scope_, [this](const HarvestInfoEvent& event) {
    auto& harvest = app_.get<HarbestModel>();
    if (event.data && event.data->today_ended()) {
      ui::toast(app_, core::tr(app_, "HarvestDayIsOver"));
    } else {
      for (int i = 0; i < harvest.melo_num; ++i) addPotion();
    }
    setButtons(event.is_reviewed, event.is_shared);
    if (reviewBtn.isVisible() || twitterBtn.isVisible()) {
      app_.get<contracts::Ads>().remove("icon_bottom_right");
      if (!app_.osAndroid()) showAd("footer");
    }
    ui::removeLoadingModal(app_, kLoadingName);
  });
  model.addEventListener<HarvestPickEvent>(scope_, [this](const HarvestPickEvent& event) {
    counted_ += event.get_melo;
    my_melo_.setText(std::to_string(counted_));
  });
  model.addEventListener<HarvestIncrementEvent>(scope_, [this](const HarvestIncrementEvent& event) {
    for (int i = 0; i < event.add_num; ++i) addPotion();
  });
  model.addEventListener<HarvestReloadEvent>(scope_, [this](const HarvestReloadEvent& event) {
    setButtons(event.is_reviewed, event.is_shared);
    if (!reviewBtn.isVisible() && !twitterBtn.isVisible()) {
      showAd("icon_bottom_right");
      if (!app_.osAndroid()) showAd("footer");
    }
  });
  world_->start(group_.lifetime());
  dispatchEvent(HarvestCreateFinish{});
  return group_;
}

void HarbestView::showAd(const char* slot) {
  auto& ads = app_.get<contracts::Ads>();
  if (std::string_view(slot) == "footer") ads.remove(slot);
  ads.show(slot, frameOf(app_, slot));
}

// The review bonus first, then the share bonus, then neither.
void HarbestView::setButtons(bool is_reviewed, bool is_shared) {
  if (is_reviewed) {
    reviewBtn.setVisible(false);
    twitterBtn.setVisible(!is_shared);
  } else {
    reviewBtn.setVisible(true);
  }
}

void HarbestView::addPotion() {
  const double H = app_.H;
  const std::string key = randomText();
  const Image melo = melo_area_.newImage(kMelo).at(
      Anchor::center,
      {double(app_.random().between(0, int(W))), double(app_.random().between(250, int(H - 70)))});
  if (!melo) return;  // the screen has gone
  melo.named("melo");
  melo.onTap([this, key] { dispatchEvent(HarvestPotionTap{key}); });
  BodyOptions options{.friction = kPotionFriction, .bounce = 1, .fixedRotation = true};
  if (!outline_.empty()) options.shapes = {outline_};
  const Body body = world_->addBody(melo, options);
  body.applyForce({app_.random().between(-kLargestPush, kLargestPush) * kPush,
                   app_.random().between(-kLargestPush, kLargestPush) * kPush});
  potion[key] = melo;
}

void HarbestView::removePotion(const std::string& key) {
  const auto found = potion.find(key);
  if (found == potion.end()) return;
  found->second.removeSelf();
  potion.erase(found);
}

void HarbestView::destroy() {
  group_.removeSelf();
  potion.clear();
  auto& ads = app_.get<contracts::Ads>();
  for (const char* slot : kRemoved) ads.remove(slot);
  scope_.renew();
  world_.reset();
}

}  // namespace vx::games
