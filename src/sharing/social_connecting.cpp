#include "sharing/social_connecting.h"

#include "core/library.h"
#include "core/scene_library.h"
#include "core/translations.h"
#include "sharing/share_model.h"
#include "ui/btn.h"
#include "ui/page_view.h"

namespace vx::sharing {
namespace {

constexpr Point kIconCentre{W / 2, 330};
constexpr Point kButtonCentre{W / 2, 640};

struct Network {
  const char* name;
  const char* title;
  const char* icon;
  std::optional<Sns> sns;
};

constexpr Network kNetworks[] = {
    {"facebook", "facebook", "Images/image/facebook_Icon.png", Sns::facebook},
    {"twitter", "Twitter", "Images/image/twitter_Icon.png", Sns::twitter},
    {"google", "google+", "Images/image/googleplus_Icon.png", std::nullopt},
};

const Network* find(std::string_view name) {
  for (const Network& network : kNetworks) {
    if (name == network.name) return &network;
  }
  return nullptr;
}

}  // namespace

void SocialConnecting::createScene(const Json& params) {
  name_ = params["name"].textOr();
  const ui::PageView page =
      ui::newPageView(app_, {.group = view(), .background = ui::rgbFunction(0)});
  title_ = page.titleBarGroup.newText({.size = 34, .color = kWhite, .bold = true});
  icon_ = page.content.newGroup();
  ui::newPushImage(app_, {.group = page.content,
                          .image = "Images/btn/btn1.png",
                          .focus = kButtonCentre,
                          .action = [this] { connect(); }});
  label_ = page.content.newText({.size = 30, .color = kWhite, .bold = true});
  const Network* network = find(name_);
  if (network && network->sns) {
    state_ = app_.get<ShareModel>().connectCheck(*network->sns) ? "1" : "0";
  }
  fill();
}

void SocialConnecting::willEnterScene(const Json& /*params*/) {
  app_.get<core::SceneLibrary>().enterPage(visit(), {kSocialConnecting});
}

void SocialConnecting::fill() {
  const Network* network = find(name_);
  title_.setText(network ? network->title : "");
  title_.place(Anchor::center, {W / 2, ui::kTitleY});
  icon_.removeChildren();
  if (network) icon_.newImage(network->icon).place(Anchor::center, kIconCentre);
  std::string label;
  if (state_ == "1") label = core::tr(app_, "Connected");
  if (state_ == "0" || state_ == "2") label = core::tr(app_, "Connect");
  label_.setText(label);
  label_.place(Anchor::center, kButtonCentre);
}

void SocialConnecting::connect() {
  const Network* network = find(name_);
  if (!network || !network->sns) return;
  const Sns sns = *network->sns;
  app_.get<ShareModel>().connect(visit(), sns, [this, sns] {
    state_ = app_.get<ShareModel>().connectCheck(sns) ? "1" : "0";
    fill();
  });
}

}  // namespace vx::sharing
